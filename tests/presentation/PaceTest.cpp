// The show's paces: how a length of the design's timing is taken at each, and the names the
// settings and the simulator's command line know them by.
#include "presentation/Pace.h"

#include <gtest/gtest.h>

namespace {

using presentation::Pace;
using toolkit::Tick;

TEST(Pace, EachPaceTakesItsShareOfALengthToTheNearestMillisecond) {
    struct Case {
        Pace pace;
        Tick design;
        Tick paced;
    };
    const Case cases[] = {
        // The design's own timing, unchanged.
        {Pace::Full, 0, 0},
        {Pace::Full, 1, 1},
        {Pace::Full, 20, 20},
        {Pace::Full, 3000, 3000},
        // Two thirds, rounded to the nearest: the glide's 20 ms tick is 13, a turn's 500 ms hold 333.
        {Pace::Brisk, 0, 0},
        {Pace::Brisk, 1, 1},
        {Pace::Brisk, 2, 1},
        {Pace::Brisk, 20, 13},
        {Pace::Brisk, 100, 67},
        {Pace::Brisk, 500, 333},
        {Pace::Brisk, 3000, 2000},
        // One and a half times; half a millisecond rounds up.
        {Pace::Leisurely, 0, 0},
        {Pace::Leisurely, 1, 2},
        {Pace::Leisurely, 20, 30},
        {Pace::Leisurely, 3000, 4500},
        // Far past what 32 bits hold once doubled, as no wait of the show is: nothing wraps.
        {Pace::Brisk, 4'200'000'000u, 2'800'000'000u},
        {Pace::Leisurely, 2'000'000'000u, 3'000'000'000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << presentation::PaceName(c.pace).toStdString() << " " << c.design);
        EXPECT_EQ(presentation::Paced(c.pace, c.design), c.paced);
    }
}

TEST(Pace, EachPaceIsKnownByItsOwnNameAndNothingElseNamesOne) {
    struct Case {
        Pace pace;
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {Pace::Full, "full", "&Full"},
        {Pace::Brisk, "brisk", "&Brisk"},
        {Pace::Leisurely, "leisurely", "&Leisurely"},
    };
    ASSERT_EQ(presentation::kPaces.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presentation::kPaces[i], c.pace) << "offered in this order";
        EXPECT_EQ(presentation::PaceName(c.pace), QLatin1String(c.name));
        EXPECT_EQ(presentation::PaceNamed(QLatin1String(c.name)), c.pace);
        EXPECT_EQ(presentation::PaceCaption(c.pace), QLatin1String(c.caption));
    }
    // A setting written by hand, or by a later version with a pace of its own, names none.
    for (const char* other : {"", "Full", "BRISK", " brisk", "brisk ", "fast", "2/3"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(presentation::PaceNamed(QLatin1String(other)));
    }
}

}  // namespace
