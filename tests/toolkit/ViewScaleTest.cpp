#include "ToolkitHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Picture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::ToolkitHarness;

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 445;

/** A main window as the program has one: a menu bar, a caption and a button. */
struct ShowWindow {
    explicit ShowWindow(ToolkitHarness& toolkit)
        : form(toolkit.app), menu(toolkit.app, form), caption(form), button(form) {
        form.SetClientSize(kDesignWidth, kDesignHeight);
        menu.AddMenu(QStringLiteral("&Options")).AddItem(QStringLiteral("&Play"), [] {});
        caption.SetFont(toolkit::Font{QStringLiteral("Arial"), 16, true, false, Qt::black});
        caption.SetCaption(QStringLiteral("Admiral"));
        caption.SetBounds(498, 16, 101, 18);
        button.SetBounds(40, 176, 105, 49);
        button.SetCaption(QStringLiteral("&Weapon"));
        toolkit.app.SetMainForm(&form);
    }

    toolkit::Form form;
    toolkit::MainMenu menu;
    toolkit::Label caption;
    toolkit::Button button;
};

void Settle(ToolkitHarness& toolkit) {
    for (int i = 0; i < 5; ++i) toolkit.app.ProcessMessages();
}

TEST(FullScreen, TheClientAreaFillsTheScreenUniformlyCentredOnBlackWithoutItsMenuBar) {
    ToolkitHarness toolkit;
    ShowWindow show(toolkit);
    show.form.Show();
    Settle(toolkit);
    const QRect screen = show.form.Window()->screen()->geometry();
    const double expected = std::min(screen.width() / double(kDesignWidth), screen.height() / double(kDesignHeight));

    show.form.SetFullScreen(true);
    Settle(toolkit);
    EXPECT_DOUBLE_EQ(show.form.ViewScale(), expected);
    EXPECT_DOUBLE_EQ(toolkit.app.ViewScale(), expected);
    QWidget* client = show.form.ClientWidget();
    EXPECT_EQ(show.form.Window()->size(), screen.size());
    EXPECT_NEAR(client->width(), kDesignWidth * expected, 1);
    EXPECT_NEAR(client->height(), kDesignHeight * expected, 1);
    EXPECT_NEAR(client->x(), (screen.width() - client->width()) / 2, 1) << "centred across";
    EXPECT_NEAR(client->y(), (screen.height() - client->height()) / 2, 1) << "centred down";
    EXPECT_FALSE(show.form.Window()->findChild<QMenuBar*>()->isVisible()) << "the room sees only the show";

    // The program still speaks in design pixels; only the widgets are larger.
    EXPECT_EQ(show.caption.Top(), 16);
    EXPECT_EQ(show.button.BoundsRect(), QRect(40, 176, 105, 49));
    EXPECT_NEAR(show.button.Widget()->x(), 40 * expected, 1);
    EXPECT_NEAR(show.button.Widget()->width(), 105 * expected, 1);
    EXPECT_EQ(show.caption.Widget()->font().pixelSize(), std::lround(16 * expected));
    EXPECT_EQ(show.form.WidgetToClient(QPointF(100 * expected + 0.5, 50 * expected + 0.5)), QPoint(100, 50));

    show.form.SetFullScreen(false);
    Settle(toolkit);
    EXPECT_EQ(toolkit.app.ViewScale(), 1.0);
    EXPECT_EQ(client->size(), QSize(kDesignWidth, kDesignHeight));
    EXPECT_TRUE(show.form.Window()->findChild<QMenuBar*>()->isVisible());
    EXPECT_EQ(show.button.Widget()->geometry(), QRect(40, 176, 105, 49));
    EXPECT_EQ(show.caption.Widget()->font().pixelSize(), 16);
}

TEST(FullScreen, DialogsShownMeanwhileAreScaledAlike) {
    ToolkitHarness toolkit;
    ShowWindow show(toolkit);
    show.form.Show();
    show.form.SetFullScreen(true);
    toolkit::Form dialog(toolkit.app);
    dialog.SetClientSize(300, 200);
    toolkit::Button ok(dialog);
    ok.SetBounds(110, 160, 75, 25);
    const double scale = show.form.ViewScale();
    EXPECT_NEAR(dialog.ClientWidget()->width(), 300 * scale, 1) << "a dialog made on a full screen";
    EXPECT_NEAR(ok.Widget()->width(), 75 * scale, 1);
    show.form.SetFullScreen(false);
    EXPECT_EQ(dialog.ClientWidget()->size(), QSize(300, 200));
    EXPECT_EQ(ok.Widget()->geometry(), QRect(110, 160, 75, 25));
}

TEST(FullScreen, F11AndEscapeAskForItAndEscapeOnlyLeavesIt) {
    ToolkitHarness toolkit;
    ShowWindow show(toolkit);
    std::vector<bool> asked;
    show.form.OnFullScreenKey = [&](bool fullScreen) {
        asked.push_back(fullScreen);
        show.form.SetFullScreen(fullScreen);
    };
    const auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(show.form.Window(), &event);
    };
    press(Qt::Key_Escape);  // in a window Escape is not about the screen
    press(Qt::Key_F11);
    press(Qt::Key_Escape);
    press(Qt::Key_F11);
    press(Qt::Key_F11);
    EXPECT_EQ(asked, (std::vector<bool>{true, false, true, false}));
}

// ---------------------------------------------------------------------------------------------
// The surface at the screen's density

struct DensityCase {
    double viewScale;
    int surfaceRatio;
};

class SurfaceDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(SurfaceDensity, DrawingInDesignPixelsLandsOnTheScaledPixelsAndACaptureGoesBackExactly) {
    const DensityCase c = GetParam();
    ToolkitHarness toolkit;
    toolkit.app.SetViewScale(c.viewScale);
    ShowWindow show(toolkit);
    show.form.Show();
    Settle(toolkit);
    ASSERT_EQ(show.form.SurfaceRatio(), c.surfaceRatio);

    toolkit::Canvas& canvas = show.form.WindowCanvas();
    canvas.SetBrushColor(QColor(0x12, 0x34, 0x56));
    canvas.FillRect(QRect(160, 250, 5, 3));
    canvas.SetPenColor(QColor(0xff, 0, 0));
    canvas.MoveTo(250, 350);
    canvas.LineTo(260, 350);  // the end point is left out, as on a plain screen

    // Away from the controls, whose own rounded corners would be drawn twice.
    const QRect area(150, 230, 200, 150);
    const QImage capture = show.form.CaptureClient(area);
    const int k = c.surfaceRatio;
    ASSERT_EQ(capture.size(), area.size() * k);
    EXPECT_EQ(capture.devicePixelRatio(), k);
    const auto at = [&](double x, double y) {
        return capture.pixel(static_cast<int>((x - area.x()) * k), static_cast<int>((y - area.y()) * k));
    };
    EXPECT_EQ(at(160, 250), 0xff123456u);
    EXPECT_EQ(at(164.9, 252.9), 0xff123456u);
    EXPECT_NE(at(165, 250), 0xff123456u);
    EXPECT_NE(at(159.9, 250), 0xff123456u);
    EXPECT_EQ(at(250, 350), 0xffff0000u);
    EXPECT_EQ(at(259.9, 350.9), 0xffff0000u);
    EXPECT_NE(at(260, 350), 0xffff0000u);

    // A capture laid back where it came from changes nothing: a rebuild from a captured
    // background matches what was on the window.
    toolkit::Picture background;
    background.Assign(capture);
    EXPECT_EQ(background.Width(), area.width());
    const QImage before = show.form.CaptureClient(area);
    canvas.Draw(area.x(), area.y(), background);
    EXPECT_TRUE(show.form.CaptureClient(area) == before);
}

INSTANTIATE_TEST_SUITE_P(ViewScales, SurfaceDensity,
                         testing::Values(DensityCase{1.0, 1}, DensityCase{1.25, 2}, DensityCase{1.5, 2},
                                         DensityCase{2.0, 2}, DensityCase{3.0, 3}),
                         [](const testing::TestParamInfo<DensityCase>& tested) {
                             return "x" + std::to_string(static_cast<int>(tested.param.viewScale * 100));
                         });

TEST(SurfaceDensity, TheControlsAreInTheCaptureWhereTheDesignPutsThem) {
    // The background of a game is a capture of the window with its captions on it; at any
    // scale the caption must land where it stands, not shifted or scaled twice.
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        ToolkitHarness toolkit;
        toolkit.app.SetViewScale(scale);
        ShowWindow show(toolkit);
        show.form.WindowCanvas().SetBrushColor(Qt::white);
        show.form.WindowCanvas().FillRect(QRect(0, 0, kDesignWidth, kDesignHeight));
        show.form.Show();
        Settle(toolkit);
        const QImage capture = show.form.CaptureClient();
        const int k = show.form.SurfaceRatio();
        const QRect caption = show.caption.BoundsRect();
        int inkInside = 0;
        int inkOutside = 0;
        for (int y = 0; y < 60 * k; ++y) {
            for (int x = 480 * k; x < kDesignWidth * k; ++x) {
                if (qGray(capture.pixel(x, y)) > 100) continue;
                const bool inside =
                    QRect(caption.topLeft() * k, caption.size() * k).adjusted(-k, -k, k, k).contains(x, y);
                (inside ? inkInside : inkOutside)++;
            }
        }
        EXPECT_GT(inkInside, 20 * k * k) << "the caption's text is in the capture";
        EXPECT_EQ(inkOutside, 0) << "and nowhere but where it stands";
    }
}

}  // namespace
