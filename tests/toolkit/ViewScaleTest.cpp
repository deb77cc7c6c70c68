/*
 * Tests how a form whose client area is designed at 640x445 is scaled. The form scales uniformly
 * to a full screen, to a sized or maximised window, and to a surface whose device pixel ratio
 * follows the view scale. While it is full screen, its menu bar comes back at the top edge and a
 * hint says how to leave. The program always speaks in design pixels: positions, bounds and
 * drawing stay in those units, and only the widgets and surface grow. Each test builds its own
 * ToolkitHarness and a ShowWindow, then lets queued work run with Settle before checking Qt's real
 * widget geometry.
 */
#include "ToolkitHarness.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Picture.h"
#include "toolkit/Screens.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::ToolkitHarness;

// The design size that every scaled placement below is computed from.
constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 445;

/** A main window as the program has one: a menu bar, a caption and a button. */
struct ShowWindow {
    // menu, caption and button all take the form, so form must stay declared first. Members are
    // built in declaration order. The window is made and set as main form but not shown.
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

// Runs five rounds of message processing, so that shows, resizes and layouts queued by the
// previous step have taken effect before anything is measured.
void Settle(ToolkitHarness& toolkit) {
    for (int i = 0; i < 5; ++i) toolkit.app.ProcessMessages();
}

TEST(FullScreen, TheClientAreaFillsTheScreenUniformlyCentredOnBlackWithoutItsMenuBar) {
    ToolkitHarness toolkit;
    ShowWindow show(toolkit);
    show.form.Show();
    Settle(toolkit);
    const QRect screen = show.form.Window()->screen()->geometry();
    // The largest uniform scale at which the design fits the screen. On a 1920x1080 screen this is
    // min(3.0, 2.427) = 2.427, which gives a client of about 1553x1080 set about 183 pixels in
    // from each side.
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
    // In full screen the menu bar is hidden, not just covered, so nothing but the show is on the
    // screen.
    EXPECT_FALSE(show.form.Window()->findChild<QMenuBar*>()->isVisible()) << "the room sees only the show";

    // The program still speaks in design pixels; only the widgets are larger.
    EXPECT_EQ(show.caption.Top(), 16);
    // BoundsRect still reports the design rectangle, while the underlying widget's x and width are
    // multiplied by the scale.
    EXPECT_EQ(show.button.BoundsRect(), QRect(40, 176, 105, 49));
    EXPECT_NEAR(show.button.Widget()->x(), 40 * expected, 1);
    EXPECT_NEAR(show.button.Widget()->width(), 105 * expected, 1);
    EXPECT_EQ(show.caption.Widget()->font().pixelSize(), std::lround(16 * expected));
    // A widget point half a pixel into a scaled pixel still maps back to design point 100,50, so
    // hit tests land on the design pixel the user sees.
    EXPECT_EQ(show.form.WidgetToClient(QPointF(100 * expected + 0.5, 50 * expected + 0.5)), QPoint(100, 50));

    show.form.SetFullScreen(false);
    Settle(toolkit);
    // Leaving full screen restores scale 1.0 exactly, and every geometry returns to the exact
    // design numbers, not to a rounded round trip.
    EXPECT_EQ(toolkit.app.ViewScale(), 1.0);
    EXPECT_EQ(client->size(), QSize(kDesignWidth, kDesignHeight));
    EXPECT_TRUE(show.form.Window()->findChild<QMenuBar*>()->isVisible());
    EXPECT_EQ(show.button.Widget()->geometry(), QRect(40, 176, 105, 49));
    EXPECT_EQ(show.caption.Widget()->font().pixelSize(), 16);
}

// No Settle is needed here: a dialog made while the show is full screen takes the current scale at
// once, and leaving full screen rescales it back straight away.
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

// The handler applies each request, so the form's state follows the keys. Escape in a window asks
// nothing. Each F11 toggles. Escape in full screen asks to leave, giving true, false, true, false.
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
// A main window the operator maximises or sizes

/** The show's window as the program makes it: sizeable, so it may be maximised. */
struct SizeableShow : ShowWindow {
    // Shown and settled in the constructor, so every SizeableWindow test starts from a real,
    // laid-out window at scale 1.
    explicit SizeableShow(ToolkitHarness& toolkit) : ShowWindow(toolkit) {
        form.SetBorderStyle(toolkit::BorderStyle::Sizeable);
        form.Show();
        Settle(toolkit);
    }
    // Takes the window's first QMenuBar child, which is the bar built by MainMenu in ShowWindow.
    QMenuBar* Bar() { return form.Window()->findChild<QMenuBar*>(); }
    int BarHeight() { return Bar()->height(); }
};

TEST(SizeableWindow, ItOpensAtTheDesignSizeAtScaleOneWithAMaximiseButton) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    EXPECT_EQ(toolkit.app.ViewScale(), 1.0);
    // In a window the client sits directly under the bar at design size, and the window is exactly
    // the design height plus the bar.
    EXPECT_EQ(show.form.ClientWidget()->geometry(), QRect(0, show.BarHeight(), kDesignWidth, kDesignHeight));
    EXPECT_EQ(show.form.Window()->size(), QSize(kDesignWidth, kDesignHeight + show.BarHeight()));
    EXPECT_TRUE(show.form.Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_GT(show.BarHeight(), 0);
}

struct WindowSizeCase {
    const char* what;
    QSize belowBar;  // the window's size less its menu bar
    double scale;
    QRect client;  // below the bar
};

class SizeableWindow : public testing::TestWithParam<WindowSizeCase> {};

// Each case resizes the window to belowBar plus the bar, then checks that the scale and the
// centred client rectangle match the case. The client is checked relative to the bar's bottom.
TEST_P(SizeableWindow, TheShowScalesEvenlyToTheLargestSizeBelowTheMenuBarCentred) {
    const WindowSizeCase& c = GetParam();
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    show.form.Window()->resize(c.belowBar + QSize(0, show.BarHeight()));
    Settle(toolkit);
    EXPECT_NEAR(toolkit.app.ViewScale(), c.scale, 1e-9);
    EXPECT_NEAR(show.form.ViewScale(), c.scale, 1e-9);
    EXPECT_EQ(show.form.ClientWidget()->geometry(), c.client.translated(0, show.BarHeight()));
    EXPECT_EQ(show.Bar()->geometry().top(), 0);
    EXPECT_TRUE(show.Bar()->isVisible());
    // The controls follow, in design pixels as ever.
    EXPECT_EQ(show.button.BoundsRect(), QRect(40, 176, 105, 49));
    EXPECT_NEAR(show.button.Widget()->width(), 105 * c.scale, 1);
    EXPECT_EQ(show.caption.Widget()->font().pixelSize(), std::lround(16 * c.scale));
}

// Names are the case index, because gtest parameter names must be alphanumeric and `what` contains
// spaces.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, SizeableWindow,
    testing::Values(WindowSizeCase{"the design size", QSize(640, 445), 1.0, QRect(0, 0, 640, 445)},
                    WindowSizeCase{"twice each way", QSize(1280, 890), 2.0, QRect(0, 0, 1280, 890)},
                    WindowSizeCase{"wide", QSize(1920, 1050), 1050 / 445.0, QRect(205, 0, 1510, 1050)},
                    WindowSizeCase{"tall", QSize(800, 1000), 1.25, QRect(0, 222, 800, 556)},
                    WindowSizeCase{"a little wider only", QSize(700, 445), 1.0, QRect(30, 0, 640, 445)},
                    // The window goes no smaller than its design size.
                    WindowSizeCase{"smaller than designed", QSize(500, 300), 1.0, QRect(0, 0, 640, 445)}),
    [](const testing::TestParamInfo<WindowSizeCase>& tested) { return std::to_string(tested.index); });

// Maximising gives whatever size the screen allows, so the expected placement comes from FitInto
// on the same room below the bar rather than from fixed numbers.
TEST(SizeableWindow, MaximisedTheShowFillsItAndRestoredItIsBackAtScaleOne) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    QWidget* window = show.form.Window();
    const QSize normal = window->size();
    window->showMaximized();
    Settle(toolkit);
    ASSERT_TRUE(window->isMaximized());
    const QRect room(0, show.BarHeight(), window->width(), window->height() - show.BarHeight());
    const toolkit::ScaledPlacement fit = toolkit::FitInto(room, QSize(kDesignWidth, kDesignHeight), 1.0);
    EXPECT_GT(fit.scale, 1.0);
    EXPECT_DOUBLE_EQ(toolkit.app.ViewScale(), fit.scale);
    EXPECT_EQ(show.form.ClientWidget()->geometry(), fit.rect);

    window->showNormal();
    Settle(toolkit);
    EXPECT_EQ(toolkit.app.ViewScale(), 1.0);
    EXPECT_EQ(window->size(), normal);
    EXPECT_EQ(show.form.ClientWidget()->geometry(), QRect(0, show.BarHeight(), kDesignWidth, kDesignHeight));
}

// Leaving full screen must restore the maximised state itself, with the same scale and client
// rectangle. After that, showNormal must still return to the design-size window from before
// maximising.
TEST(SizeableWindow, AFullScreenFromAMaximisedWindowComesBackMaximised) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    QWidget* window = show.form.Window();
    window->showMaximized();
    Settle(toolkit);
    const double maximised = toolkit.app.ViewScale();
    const QRect clientMaximised = show.form.ClientWidget()->geometry();

    show.form.SetFullScreen(true);
    Settle(toolkit);
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_FALSE(show.Bar()->isVisible());

    show.form.SetFullScreen(false);
    Settle(toolkit);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(show.Bar()->isVisible());
    EXPECT_DOUBLE_EQ(toolkit.app.ViewScale(), maximised);
    EXPECT_EQ(show.form.ClientWidget()->geometry(), clientMaximised);

    // And from there back to the window it was before it was maximised.
    window->showNormal();
    Settle(toolkit);
    EXPECT_EQ(toolkit.app.ViewScale(), 1.0);
    EXPECT_EQ(window->size(), QSize(kDesignWidth, kDesignHeight + show.BarHeight()));
}

// A window sized by hand to twice the design area, at scale 2, must come back from a full screen
// round trip with exactly its old geometry and scale, not maximised.
TEST(SizeableWindow, AFullScreenFromASizedWindowComesBackAtThatSize) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    QWidget* window = show.form.Window();
    window->resize(1280, 890 + show.BarHeight());
    Settle(toolkit);
    const QRect before = window->geometry();
    show.form.SetFullScreen(true);
    Settle(toolkit);
    show.form.SetFullScreen(false);
    Settle(toolkit);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), before);
    EXPECT_DOUBLE_EQ(toolkit.app.ViewScale(), 2.0);
}

// ---------------------------------------------------------------------------------------------
// The way out of a full screen

/** Moves the pointer to `at` of the window, as the window system tells it. */
void MovePointer(toolkit::Form& form, const QPoint& at) {
    // The pointer is set both as Qt's global cursor and as a MouseMove on the QWindow, with the
    // local point and its global mapping, so both agree on where it is.
    QWindow* handle = form.Window()->windowHandle();
    const QPointF global = handle->mapToGlobal(QPointF(at));
    QCursor::setPos(global.toPoint());
    QMouseEvent move(QEvent::MouseMove, QPointF(at), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
}

// Only the edge rows reveal the bar: row 40 does not, row 0 does after settling, and later row 1
// does so immediately. Once up, it stays while the pointer is over it. It hides when the pointer
// goes below it or when a Leave reaches the window.
TEST(FullScreenWayOut, ThePointerAtTheTopEdgeBringsUpTheMenuBarOverTheShowUntilItLeavesIt) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    show.form.SetFullScreen(true);
    Settle(toolkit);
    QMenuBar* bar = show.Bar();
    const QRect client = show.form.ClientWidget()->geometry();
    ASSERT_FALSE(bar->isVisible());

    MovePointer(show.form, QPoint(300, 40));
    EXPECT_FALSE(bar->isVisible()) << "only the edge itself brings it up";
    MovePointer(show.form, QPoint(300, 0));
    Settle(toolkit);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(show.form.MenuRevealed());
    EXPECT_EQ(bar->geometry().top(), 0);
    EXPECT_EQ(bar->width(), show.form.Window()->width());
    // The bar is laid over the show, so the client rectangle and the scale do not change when it
    // appears.
    EXPECT_EQ(show.form.ClientWidget()->geometry(), client) << "laid over the show, which does not move";

    MovePointer(show.form, QPoint(300, bar->height() / 2));
    EXPECT_TRUE(bar->isVisible()) << "on the bar it stays";
    MovePointer(show.form, QPoint(300, bar->height() + 20));
    EXPECT_FALSE(bar->isVisible()) << "off the bar it goes";

    MovePointer(show.form, QPoint(300, 1));
    ASSERT_TRUE(bar->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(show.form.Window()->windowHandle(), &leave);
    EXPECT_FALSE(bar->isVisible()) << "the pointer left the window";
}

// An open menu holds the bar up, even through a Leave event. Once the menu closes, the bar follows
// the usual rule: it hides with the pointer below it and stays with the pointer on it.
TEST(FullScreenWayOut, AMenuOpenFromTheBarKeepsItUpUntilTheMenuCloses) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    show.form.SetFullScreen(true);
    Settle(toolkit);
    QMenuBar* bar = show.Bar();
    MovePointer(show.form, QPoint(20, 0));
    ASSERT_TRUE(bar->isVisible());
    // The first action of the bar is the &Options menu added by ShowWindow, and setActiveAction
    // opens it.
    QAction* options = bar->actions().constFirst();
    bar->setActiveAction(options);
    Settle(toolkit);
    ASSERT_TRUE(options->menu()->isVisible());

    // Down into the menu, below the bar, over the show.
    MovePointer(show.form, QPoint(20, bar->height() + 30));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(show.form.Window()->windowHandle(), &leave);
    EXPECT_TRUE(bar->isVisible()) << "the menu is still open";

    options->menu()->hide();
    Settle(toolkit);
    EXPECT_FALSE(bar->isVisible()) << "closed with the pointer away from the bar";

    // Closed with the pointer on the bar, the bar stays for the next menu.
    MovePointer(show.form, QPoint(20, 0));
    bar->setActiveAction(options);
    Settle(toolkit);
    MovePointer(show.form, QPoint(20, bar->height() / 2));
    options->menu()->hide();
    Settle(toolkit);
    EXPECT_TRUE(bar->isVisible());
}

// Leaving full screen with the bar revealed puts the bar back into the window's layout. From then
// on, pointer position no longer hides it, and the client is pushed down by the bar's height.
TEST(FullScreenWayOut, LeavingTheFullScreenShowsTheBarInItsPlaceAndTheEdgeNoLongerMatters) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    show.form.SetFullScreen(true);
    Settle(toolkit);
    MovePointer(show.form, QPoint(300, 0));
    show.form.SetFullScreen(false);
    Settle(toolkit);
    QMenuBar* bar = show.Bar();
    EXPECT_TRUE(bar->isVisible());
    MovePointer(show.form, QPoint(300, bar->height() + 100));
    EXPECT_TRUE(bar->isVisible()) << "a window's bar is always there";
    EXPECT_EQ(show.form.ClientWidget()->geometry().top(), bar->height()) << "and the show is below it";
}

// The hint is a direct-child QLabel of the window, centred across the screen, transparent to the
// mouse, with text at least a thirtieth of the client height. It lasts three seconds on the
// virtual clock: still up at about 2900 ms, gone by about 3100 ms. Re-entering full screen
// restarts it, and leaving full screen removes it at once.
TEST(FullScreenWayOut, AHintSaysHowToLeaveForThreeSecondsReadableFromTheRoom) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    const QString hint = QStringLiteral("F11 or Esc: leave full screen");
    show.form.SetFullScreenHint(hint);
    EXPECT_FALSE(show.form.FullScreenHintShown()) << "not in a window";

    show.form.SetFullScreen(true);
    Settle(toolkit);
    ASSERT_TRUE(show.form.FullScreenHintShown());
    // Only direct children of the window are searched, so a QLabel belonging to a control inside
    // the client area is not taken for the hint.
    const auto* label = show.form.Window()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), hint);
    const QRect screen = show.form.Window()->screen()->geometry();
    const QRect shown = label->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), screen.size()).contains(shown)) << "wholly on the show's screen";
    EXPECT_NEAR(shown.center().x(), screen.width() / 2, 1) << "in the middle";
    EXPECT_GE(label->fontInfo().pixelSize() * 30, show.form.ClientWidget()->height())
        << "its text at least a thirtieth of the show's height";
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the show's clicks go through it";

    toolkit.app.WaitProcessing(2900);
    EXPECT_TRUE(show.form.FullScreenHintShown()) << "still up just before three seconds";
    toolkit.app.WaitProcessing(200);
    EXPECT_FALSE(show.form.FullScreenHintShown()) << "gone after them";

    // Each full screen has its own three seconds; leaving takes the hint away at once.
    show.form.SetFullScreen(false);
    show.form.SetFullScreen(true);
    EXPECT_TRUE(show.form.FullScreenHintShown());
    show.form.SetFullScreen(false);
    EXPECT_FALSE(show.form.FullScreenHintShown());
}

// With no hint text set, full screen creates no hint label at all.
TEST(FullScreenWayOut, AFormWithoutAHintShowsNone) {
    ToolkitHarness toolkit;
    SizeableShow show(toolkit);
    show.form.SetFullScreen(true);
    Settle(toolkit);
    EXPECT_FALSE(show.form.FullScreenHintShown());
    EXPECT_EQ(show.form.Window()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The surface at the screen's density

struct DensityCase {
    // The view scale the application is given before the form is built.
    double viewScale;
    // The integer device pixel ratio the form's surface is expected to use: the scale rounded up
    // in every case listed, such as 1.25 to 2.
    int surfaceRatio;
};

class SurfaceDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(SurfaceDensity, DrawingInDesignPixelsLandsOnTheScaledPixelsAndACaptureGoesBackExactly) {
    const DensityCase c = GetParam();
    ToolkitHarness toolkit;
    // Set before ShowWindow is built, so the form, its widgets and its surface are created at this
    // scale.
    toolkit.app.SetViewScale(c.viewScale);
    ShowWindow show(toolkit);
    show.form.Show();
    Settle(toolkit);
    ASSERT_EQ(show.form.SurfaceRatio(), c.surfaceRatio);

    toolkit::Canvas& canvas = show.form.WindowCanvas();
    canvas.SetBrushColor(QColor(0x12, 0x34, 0x56));
    // In design pixels this fills x 160 to 164 and y 250 to 252. at(164.9, 252.9) is inside, while
    // x 165 and x 159.9 are outside.
    canvas.FillRect(QRect(160, 250, 5, 3));
    canvas.SetPenColor(QColor(0xff, 0, 0));
    canvas.MoveTo(250, 350);
    canvas.LineTo(260, 350);  // the end point is left out, as on a plain screen

    // Away from the controls, whose own rounded corners would be drawn twice.
    const QRect area(150, 230, 200, 150);
    const QImage capture = show.form.CaptureClient(area);
    const int k = c.surfaceRatio;
    // The capture has one image pixel per surface pixel and carries ratio k. This is what makes a
    // Picture built from it report 200 design pixels wide.
    ASSERT_EQ(capture.size(), area.size() * k);
    EXPECT_EQ(capture.devicePixelRatio(), k);
    // Maps a design coordinate to a capture pixel by truncation. With k = 2, the point (164.9,
    // 252.9) becomes pixel (29, 45).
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
                             // Names the cases x100, x125, x150, x200 and x300 from the scale
                             // times 100.
                             return "x" + std::to_string(static_cast<int>(tested.param.viewScale * 100));
                         });

// The white fill is drawn before Show, so any dark pixel in the scanned corner can only be caption
// text.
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
        // Scans the top 60 design rows from x 480 to the right edge, in surface pixels. This
        // covers the caption's bounds (498, 16, 101, 18) with room to spare.
        for (int y = 0; y < 60 * k; ++y) {
            for (int x = 480 * k; x < kDesignWidth * k; ++x) {
                // Pixels with a gray value above 100 count as background, and the rest count as
                // ink.
                if (qGray(capture.pixel(x, y)) > 100) continue;
                // The caption's bounds are scaled to surface pixels and grown by one design pixel
                // on each side, to allow for antialiasing.
                const bool inside =
                    QRect(caption.topLeft() * k, caption.size() * k).adjusted(-k, -k, k, k).contains(x, y);
                (inside ? inkInside : inkOutside)++;
            }
        }
        // At least 20 design pixels' worth of ink must fall inside the bounds, and none outside. A
        // shifted or doubly scaled caption would fail one check or the other.
        EXPECT_GT(inkInside, 20 * k * k) << "the caption's text is in the capture";
        EXPECT_EQ(inkOutside, 0) << "and nowhere but where it stands";
    }
}

}  // namespace
