#include "toolkit/Screens.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolkit::ScreenInfo;

// ---------------------------------------------------------------------------------------------
// The show fitted into a room: a window below its menu bar, or a whole screen

struct FitCase {
    const char* what;
    QRect room;
    double smallest;
    double scale;
    QRect placed;
};

class FitInto : public testing::TestWithParam<FitCase> {};

TEST_P(FitInto, TheDesignTakesTheLargestEvenScaleThatFitsAndSitsInTheMiddleOfTheRoom) {
    const FitCase& c = GetParam();
    const toolkit::ScaledPlacement fit = toolkit::FitInto(c.room, QSize(640, 445), c.smallest);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.rect, c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, FitInto,
    testing::Values(FitCase{"the design size", QRect(0, 0, 640, 445), 0, 1.0, QRect(0, 0, 640, 445)},
                    FitCase{"twice as large each way", QRect(0, 0, 1280, 890), 0, 2.0, QRect(0, 0, 1280, 890)},
                    // A 16:9 screen is wider than the show: black bars left and right.
                    FitCase{"a 1920x1080 screen", QRect(0, 0, 1920, 1080), 0, 1080 / 445.0, QRect(183, 0, 1553, 1080)},
                    // Below a menu bar of 30 the room starts lower, and so does the show.
                    FitCase{"a maximised window below its bar", QRect(0, 30, 1920, 1020), 0, 1020 / 445.0,
                            QRect(226, 30, 1467, 1020)},
                    // Taller than the show: bars above and below.
                    FitCase{"a tall window", QRect(0, 25, 800, 1000), 0, 1.25, QRect(0, 247, 800, 556)},
                    FitCase{"a room smaller than the design", QRect(0, 0, 320, 445), 0, 0.5, QRect(0, 111, 320, 223)},
                    // Smaller than allowed: the show is cropped around its middle, not shrunk.
                    FitCase{"too small a room, kept at its design size", QRect(0, 20, 320, 445), 1.0, 1.0,
                            QRect(-160, 20, 640, 445)}),
    [](const testing::TestParamInfo<FitCase>& tested) { return std::to_string(tested.index); });

// ---------------------------------------------------------------------------------------------
// Where the names on the disk go while the show fills a screen

struct OperatorCase {
    const char* what;
    std::vector<ScreenInfo> screens;
    QString showScreen;
    QString expected;
};

TEST(OperatorScreen, AFileDialogGoesToAScreenTheShowIsNotOnPreferringThePrimary) {
    const ScreenInfo laptop{QStringLiteral("eDP-1"), QRect(0, 0, 1920, 1200), true};
    const ScreenInfo projector{QStringLiteral("HDMI-1"), QRect(1920, 0, 1920, 1080), false};
    const ScreenInfo monitor{QStringLiteral("DP-2"), QRect(-1280, 0, 1280, 1024), false};
    const std::vector<OperatorCase> cases = {
        {"the show on the projector: the laptop", {laptop, projector}, projector.name, laptop.name},
        {"the show on the laptop: the projector", {laptop, projector}, laptop.name, projector.name},
        {"one screen: nowhere else to go", {laptop}, laptop.name, QString()},
        {"three, the show on one of the others: the primary",
         {laptop, monitor, projector},
         projector.name,
         laptop.name},
        {"three, the show on the primary: the first other", {laptop, monitor, projector}, laptop.name, monitor.name},
        {"no primary among them: the first other", {monitor, projector}, projector.name, monitor.name},
        {"the show's screen unknown: the primary", {laptop, projector}, QString(), laptop.name},
    };
    for (const OperatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toolkit::OperatorScreen(c.screens, c.showScreen), c.expected);
    }
}

TEST(ScreenCaption, AScreenIsNamedWithItsSizeAsTheDesktopMeasuresIt) {
    EXPECT_EQ(toolkit::ScreenCaption({QStringLiteral("HDMI-1"), QRect(1920, 0, 1920, 1080), false}),
              QStringLiteral("HDMI-1 \u2014 1920\u00d71080"));
    EXPECT_EQ(toolkit::ScreenCaption({QStringLiteral("eDP-1"), QRect(0, 0, 1280, 800), true}),
              QStringLiteral("eDP-1 \u2014 1280\u00d7800"));
}

}  // namespace
