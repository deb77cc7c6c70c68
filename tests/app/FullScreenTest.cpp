/*
 * Checks that a game shown on the whole screen draws its pictures at the screen's pixel density
 * with both flags painted into the background, and that switching full screen on and off at
 * different moments of the show never stops the draw or raises a message. Both tests drive a
 * seeded GameRun, sample the main form from scheduled callbacks, and check the samples once `Play`
 * returns.
 */
#include "BattleFixtures.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameRun;
using testing_support::kStartAt;

/** The colour a picture shows in its middle at `ratio`, as it is drawn. */
QRgb Middle(const toolkit::Picture& picture, int ratio) {
    // The alpha bits are forced on so the colour compares equal to a background pixel, which
    // `Middle`'s callers also force opaque.
    const QImage image = picture.DrawableImageAt(ratio);
    return image.pixel(image.width() / 2, image.height() / 2) | 0xff000000u;
}

TEST(FullScreen, AGameOnTheWholeScreenIsDrawnAtItsDensityWithBothFlagsInItsBackground) {
    // The offscreen screen is 800 by 600: the show is scaled by 1.25 and drawn twice as fine.
    GameRun game(11);
    app::TMainForm& form = game.run.form();
    // Switched 50 ms before the show's start, so the battle begins already on the whole screen.
    game.run.At(kStartAt - 50, [&] { form.ShowFullScreen(true); });
    int ratio = 0;
    double workRatio = 0;
    QRgb flags[2][2] = {};
    game.run.Every(50, [&] {
        // Samples only once, since `ratio` stays 0 until then, and only after the background has
        // been rebuilt above ratio 1.5 and the second flag has been loaded.
        if (ratio != 0 || form.BackgroundBitmap.Ratio() < 1.5 || form.Flag2Bitmap.Empty()) return;
        ratio = form.SurfaceRatio();
        workRatio = form.WorkBitmap.Ratio();
        const QImage& background = form.BackgroundBitmap.Image();
        const QPoint places[2] = {{35, 48}, {480, 48}};
        const toolkit::Picture* pictures[2] = {&form.Flag1Bitmap, &form.Flag2Bitmap};
        for (int i = 0; i < 2; ++i) {
            const QPoint middle = places[i] + QPoint(pictures[i]->Width() / 2, pictures[i]->Height() / 2);
            // `places` are the flags' top-left corners in the show's own coordinates; the flag's
            // middle is scaled by the ratio to find the same spot in the background, e.g. (35, 48)
            // plus half the flag, times 2.
            flags[i][0] = background.pixel(middle * ratio) | 0xff000000u;
            flags[i][1] = Middle(*pictures[i], ratio);
        }
    });
    game.Play();
    EXPECT_FALSE(game.winner.isEmpty());
    EXPECT_TRUE(game.run.toolkit().messages.errors.isEmpty())
        << game.run.toolkit().messages.errors.join('\n').toStdString();
    EXPECT_TRUE(form.FullScreen());
    ASSERT_EQ(ratio, 2);
    EXPECT_EQ(workRatio, 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(flags[i][0], flags[i][1]) << "flag " << i + 1 << " is in the background";
}

struct ToggleCase {
    const char* what;
    toolkit::Tick firstAt;
    toolkit::Tick every;
    bool animations;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.what; }

class FullScreenToggle : public testing::TestWithParam<ToggleCase> {};

TEST_P(FullScreenToggle, TheOperatorSwitchingTheScreenDuringTheShowNeverStopsIt) {
    const ToggleCase& c = GetParam();
    GameRun game(5, c.animations);
    app::TMainForm& form = game.run.form();
    int toggles = 0;
    int coarse = 0;
    game.run.Every(c.every, [&] {
        // The callback does nothing before `firstAt` or once the winner is known, so the game ends
        // on whatever screen the last switch left.
        if (game.run.toolkit().clock.TickCount() < c.firstAt || !game.winner.isEmpty()) return;
        // Since the last switch the battle area has been drawn at the screen's density.
        if (form.WorkBitmap.Ratio() != form.SurfaceRatio()) ++coarse;
        form.ShowFullScreen(!form.FullScreen());
        ++toggles;
    });
    game.Play();
    EXPECT_GT(toggles, 0);
    EXPECT_FALSE(game.winner.isEmpty());
    EXPECT_TRUE(game.run.toolkit().messages.errors.isEmpty())
        << game.run.toolkit().messages.errors.join('\n').toStdString();
    EXPECT_EQ(coarse, 0) << "the battle area is drawn at the screen's density";
}

// The three moments are named by their index, since `what` holds spaces that test names cannot
// contain.
INSTANTIATE_TEST_SUITE_P(Moments, FullScreenToggle,
                         testing::Values(ToggleCase{"while the players are introduced", kStartAt + 200, 4000, false},
                                         ToggleCase{"often during the battle", 9000, 1700, false},
                                         ToggleCase{"during the characters' scenes", 12000, 2300, true}),
                         [](const testing::TestParamInfo<ToggleCase>& tested) { return std::to_string(tested.index); });

}  // namespace
