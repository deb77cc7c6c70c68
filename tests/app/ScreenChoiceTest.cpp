// The show on the screen the operator chose, on a desktop of three: DP-1, the laptop's and the
// primary (1920x1080 at 0,0); DP-2, a monitor below it (1280x1024 at 0,1080); HDMI-1, the
// projector (1920x1080 at 1920,0). The test's environment gives Qt's offscreen platform these.
#include "OffscreenScreens.h"
#include "ProgramRun.h"
#include "app/Program.h"
#include "toolkit/Screens.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using testing_support::OffscreenScreens;
using testing_support::ProgramRun;
using testing_support::Screen;

// Names of the offscreen platform's three screens: the laptop and primary, the monitor below it,
// and the projector.
const QString kLaptop = QStringLiteral("DP-1");
const QString kMonitor = QStringLiteral("DP-2");
const QString kProjector = QStringLiteral("HDMI-1");

class ScreenChoice : public testing::Test {
protected:
    void SetUp() override {
        // Three screens come only from the platform configuration named in the message.
        ASSERT_EQ(QGuiApplication::screens().size(), 3)
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/support/three-screens.json";
        ASSERT_TRUE(screens.Available());
    }

    /** Runs `steps` in the program's loop, one every 100 virtual milliseconds, then closes it. */
    static void Play(ProgramRun& run, const std::vector<std::function<void()>>& steps) {
        // Steps run at 100, 200, … virtual ms; with three steps the close comes at 400, after the
        // last step has been checked.
        toolkit::Tick at = 100;
        for (const auto& step : steps) {
            run.At(at, step);
            at += 100;
        }
        run.At(at, [&run] { run.form().Close(); });
        run.Run();
    }

    static void Press(app::TMainForm& form, int key) {
        // A press only, with no release, unlike the presenter tests.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Window(), &event);
    }

    /** Options > Full Screen On as it opens now: its captions, and which of them is checked. */
    static std::vector<std::pair<QString, bool>> FullScreenOnMenu(app::TMainForm& form) {
        // OnAboutToShow is called as opening the menu would, because the items are rebuilt from
        // the current screens then.
        form.FullScreenOn1->OnAboutToShow();
        std::vector<std::pair<QString, bool>> items;
        for (const auto& item : form.FullScreenOn1->Items()) items.emplace_back(item->Caption(), item->Checked());
        return items;
    }

    static void Choose(app::TMainForm& form, const QString& screenName) {
        form.FullScreenOn1->OnAboutToShow();
        for (const auto& item : form.FullScreenOn1->Items()) {
            // The name is matched with its trailing space, so "DP-1" matches "DP-1 — 1920×1080"
            // and not another name that merely begins with it.
            if (item->Caption().startsWith(screenName + QLatin1Char(' '))) {
                item->Click();
                return;
            }
        }
        // Non-fatal: the step goes on, and the next expectations report where the show actually
        // is.
        ADD_FAILURE() << "no item for " << screenName.toStdString();
    }

    /** The show fills `screenName`: the window is that screen, the show scaled to it and centred. */
    static void ExpectShowFills(app::TMainForm& form, const QString& screenName) {
        SCOPED_TRACE("the show on " + screenName.toStdString());
        QScreen* screen = Screen(screenName);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(form.FullScreen());
        EXPECT_TRUE(form.Window()->isFullScreen());
        EXPECT_EQ(form.Window()->geometry(), screen->geometry());
        EXPECT_EQ(form.WindowScreen(), screen);
        EXPECT_EQ(form.ShowScreen(), screen);
        // The expected scale and rect come from FitInto for the screen's size, placed at the
        // origin because the client widget sits inside a window that fills the screen; for the
        // 1280×1024 monitor another test expects scale 2.0.
        const toolkit::ScaledPlacement fit =
            toolkit::FitInto(QRect(QPoint(0, 0), screen->geometry().size()), QSize(640, 445));
        EXPECT_DOUBLE_EQ(form.ViewScale(), fit.scale);
        EXPECT_EQ(form.ClientWidget()->geometry(), fit.rect);
        // Full screen hides the menu bar; a window shows it again.
        EXPECT_FALSE(form.Window()->findChild<QMenuBar*>()->isVisible());
    }

    /** The window is a window again, whole inside `screenName`'s free area, at scale 1. */
    static void ExpectWindowOn(app::TMainForm& form, const QString& screenName) {
        SCOPED_TRACE("a window on " + screenName.toStdString());
        QScreen* screen = Screen(screenName);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(form.FullScreen());
        EXPECT_FALSE(form.Window()->isFullScreen());
        EXPECT_EQ(form.WindowScreen(), screen);
        // The frame must lie inside the screen's available area, so no part of the window sits on
        // another screen or under a panel.
        EXPECT_TRUE(screen->availableGeometry().contains(form.Window()->frameGeometry()))
            << "window at " << form.Window()->frameGeometry().x() << "," << form.Window()->frameGeometry().y();
        EXPECT_EQ(form.ViewScale(), 1.0);
        EXPECT_TRUE(form.Window()->findChild<QMenuBar*>()->isVisible());
    }

    OffscreenScreens screens;
};

TEST_F(ScreenChoice, FullScreenOnListsEveryScreenByNameAndSizeAndChecksTheChosenOne) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    std::vector<QString> kept;
    // Records every name the form reports as chosen; one choice must give exactly one name.
    form.OnFullScreenOnChosen = [&](const QString& name) { kept.push_back(name); };
    using Menu = std::vector<std::pair<QString, bool>>;
    Play(run, {[&] {
                   EXPECT_EQ(FullScreenOnMenu(form), (Menu{{QStringLiteral("DP-1 \u2014 1920\u00d71080"), false},
                                                           {QStringLiteral("DP-2 \u2014 1280\u00d71024"), false},
                                                           {QStringLiteral("HDMI-1 \u2014 1920\u00d71080"), false}}))
                       << "none chosen yet";
                   Choose(form, kProjector);
               },
               [&] {
                   EXPECT_EQ(FullScreenOnMenu(form), (Menu{{QStringLiteral("DP-1 \u2014 1920\u00d71080"), false},
                                                           {QStringLiteral("DP-2 \u2014 1280\u00d71024"), false},
                                                           {QStringLiteral("HDMI-1 \u2014 1920\u00d71080"), true}}));
               }});
    EXPECT_EQ(kept, std::vector<QString>{kProjector});
}

class EachScreen : public ScreenChoice, public testing::WithParamInterface<const char*> {};

TEST_P(EachScreen, ChoosingAScreenMovesTheShowThereAndFillsItAndF11LeavesAndComesBackToIt) {
    const QString chosen = QString::fromLatin1(GetParam());
    ProgramRun run;
    app::TMainForm& form = run.form();
    QRect windowed;
    Play(run, {[&] {
                   // Window geometry kept from before full screen, to check that F11 brings the
                   // window back there.
                   windowed = form.Window()->geometry();
                   ExpectWindowOn(form, kLaptop);
                   Choose(form, chosen);
               },
               [&] {
                   ExpectShowFills(form, chosen);
                   EXPECT_TRUE(form.FullScreen1->Checked());
                   Press(form, Qt::Key_F11);
               },
               [&] {
                   ExpectWindowOn(form, kLaptop);
                   EXPECT_EQ(form.Window()->geometry(), windowed) << "back where it was";
                   Press(form, Qt::Key_F11);
               },
               [&] {
                   ExpectShowFills(form, chosen);
                   Press(form, Qt::Key_Escape);
               },
               [&] { ExpectWindowOn(form, kLaptop); }});
    EXPECT_TRUE(run.toolkit().messages.errors.isEmpty()) << run.toolkit().messages.errors.join('\n').toStdString();
}

// Indexes are used as test names because gtest parameter names may hold only letters, digits and
// underscores, and the screen names contain dashes.
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, testing::Values("DP-1", "DP-2", "HDMI-1"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                             return std::to_string(tested.index);
                         });

TEST_F(ScreenChoice, AnotherScreenChosenOnAFullScreenTakesTheShowAtItsOwnScale) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    // Projector first, then the monitor while already full screen, then back to the projector:
    // each move must refit to the new screen's size.
    Play(run, {[&] { Choose(form, kProjector); }, [&] { Choose(form, kMonitor); },
               [&] {
                   ExpectShowFills(form, kMonitor);
                   EXPECT_DOUBLE_EQ(form.ViewScale(), 2.0) << "1280 wide";
                   Choose(form, kProjector);
               },
               [&] { ExpectShowFills(form, kProjector); }});
}

TEST_F(ScreenChoice, WithoutAChoiceOrWithAScreenNotThereF11FillsTheWindowsOwnScreen) {
    // An empty choice and a screen not present behave the same way: F11 fills whichever screen the
    // window is on.
    for (const QString& chosen : {QString(), QStringLiteral("VGA-9")}) {
        SCOPED_TRACE(chosen.toStdString());
        ProgramRun run;
        app::TMainForm& form = run.form();
        form.SetFullScreenOn(chosen);
        Play(run, {[&] {
                       // The operator put the window on the monitor below the laptop.
                       form.Window()->move(Screen(kMonitor)->geometry().topLeft() + QPoint(100, 100));
                   },
                   [&] { Press(form, Qt::Key_F11); },
                   [&] {
                       ExpectShowFills(form, kMonitor);
                       Press(form, Qt::Key_F11);
                   },
                   [&] {
                       // Leaving full screen puts the window back at the same offset on the
                       // monitor.
                       EXPECT_EQ(form.Window()->pos(), Screen(kMonitor)->geometry().topLeft() + QPoint(100, 100));
                       EXPECT_FALSE(form.FullScreen());
                   }});
    }
}

// ---------------------------------------------------------------------------------------------
// The choice kept for the next start

struct KeptCase {
    const char* what;
    QVariant fullScreen;  // invalid: never chosen
    // Invalid here also means the key is never written.
    QVariant screenName;
    bool fullAtStart;
    QString startsOn;
    QString f11Fills;
};

class KeptChoice : public ScreenChoice, public testing::WithParamInterface<KeptCase> {};

TEST_P(KeptChoice, TheShowStartsOnTheKeptScreenOrWhereItWouldWithoutOne) {
    const KeptCase& c = GetParam();
    QTemporaryDir folder;
    // A settings file of its own in a temporary folder, so every case starts from only the keys it
    // writes.
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (c.fullScreen.isValid()) settings.setValue(QStringLiteral("FullScreen"), c.fullScreen);
    if (c.screenName.isValid()) settings.setValue(QStringLiteral("FullScreenOn"), c.screenName);
    ProgramRun run;
    app::TMainForm& form = run.form();
    // Links the form to these settings; the start reads them and later choices write them back.
    app::KeepScreenChoices(form, settings);
    Play(run, {[&] {
                   if (c.fullAtStart) {
                       ExpectShowFills(form, c.startsOn);
                       Press(form, Qt::Key_F11);
                   } else {
                       ExpectWindowOn(form, c.startsOn);
                   }
               },
               [&] {
                   // Every case is a window on the laptop by now: the full-screen cases left full
                   // screen with F11 in the step before.
                   ExpectWindowOn(form, kLaptop);
                   Press(form, Qt::Key_F11);
               },
               [&] { ExpectShowFills(form, c.f11Fills); }});
    // True in every case because the last step filled the screen with F11.
    EXPECT_EQ(settings.value(QStringLiteral("FullScreen")).toBool(), true) << "the last choice is kept";
    // A screen not there today stays chosen: it is the projector, plugged in on the day.
    EXPECT_EQ(settings.value(QStringLiteral("FullScreenOn")), c.screenName);
}

INSTANTIATE_TEST_SUITE_P(Starts, KeptChoice,
                         testing::Values(KeptCase{"full screen on the projector", true, QStringLiteral("HDMI-1"), true,
                                                  kProjector, kProjector},
                                         KeptCase{"full screen on a screen not there today", true,
                                                  QStringLiteral("VGA-9"), true, kLaptop, kLaptop},
                                         KeptCase{"a window, the projector chosen", false, QStringLiteral("HDMI-1"),
                                                  false, kLaptop, kProjector},
                                         KeptCase{"nothing kept", QVariant(), QVariant(), false, kLaptop, kLaptop}),
                         [](const testing::TestParamInfo<KeptCase>& tested) { return std::to_string(tested.index); });

// One menu choice writes both keys: the screen's name and full screen on.
TEST_F(ScreenChoice, AScreenChosenFromTheMenuIsKeptWithTheFullScreen) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    ProgramRun run;
    app::TMainForm& form = run.form();
    app::KeepScreenChoices(form, settings);
    Play(run, {[&] { Choose(form, kMonitor); }});
    EXPECT_EQ(settings.value(QStringLiteral("FullScreenOn")).toString(), kMonitor);
    EXPECT_TRUE(settings.value(QStringLiteral("FullScreen")).toBool());
}

// ---------------------------------------------------------------------------------------------
// A screen unplugged during the show

TEST_F(ScreenChoice, TheShowsScreenGoneTheShowFillsARemainingScreenWholeAndEscapeGivesTheWindowBack) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    // The projector is removed while the show fills it.
    Play(run, {[&] { Choose(form, kProjector); }, [&] { screens.Remove(kProjector); },
               [&] {
                   // The primary, where Qt puts the windows of a screen that goes.
                   ExpectShowFills(form, kLaptop);
                   // The fallback screen is used without replacing the choice.
                   EXPECT_EQ(form.FullScreenOn(), kProjector) << "still the choice, for when it comes back";
                   Press(form, Qt::Key_Escape);
               },
               [&] { ExpectWindowOn(form, kLaptop); }});
    EXPECT_TRUE(run.toolkit().messages.errors.isEmpty()) << run.toolkit().messages.errors.join('\n').toStdString();
}

TEST_F(ScreenChoice, AWindowOnAScreenThatGoesComesOverWholeToOneThatIsThere) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    // The window is placed well inside the monitor, at offset (300, 200), so it is on that screen
    // alone before the monitor goes.
    Play(run, {[&] { form.Window()->move(Screen(kMonitor)->geometry().topLeft() + QPoint(300, 200)); },
               [&] {
                   ASSERT_EQ(form.WindowScreen(), Screen(kMonitor));
                   screens.Remove(kMonitor);
               },
               [&] { ExpectWindowOn(form, kLaptop); }});
}

TEST_F(ScreenChoice, AnotherScreenGoingLeavesTheShowWhereItIs) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    // Removing the monitor, which the show is not on, must not move the show.
    Play(run, {[&] { Choose(form, kProjector); }, [&] { screens.Remove(kMonitor); },
               [&] { ExpectShowFills(form, kProjector); }});
}

// ---------------------------------------------------------------------------------------------
// The program's dialogs over the show

TEST_F(ScreenChoice, ADialogComesUpOverTheShowOnTheChosenScreenEvenAtTheSameScale) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    toolkit::Form& about = run.program().AboutBox();  // made, and centred, while the show is a window
    QRect shown;
    // Laptop and projector are both 1920×1080, so the scale is unchanged; the step after ShowModal
    // reads the dialog's frame and then sets a result to close it.
    Play(run, {[&] { form.ShowFullScreen(true); },
               // The laptop and the projector are the same size: the show's scale does not change.
               [&] { Choose(form, kProjector); }, [&] { about.ShowModal(); },
               [&] {
                   shown = about.Window()->frameGeometry();
                   about.SetModalResult(toolkit::mrOk);
               }});
    const QRect projector = Screen(kProjector)->geometry();
    EXPECT_TRUE(projector.contains(shown)) << "at " << shown.x() << "," << shown.y();
    // The projector spans x 1920 to 3839, so its centre is at x 2879 and the dialog's centre must
    // lie between 2877 and 2881.
    EXPECT_NEAR(shown.center().x(), projector.center().x(), 2);
}

}  // namespace
