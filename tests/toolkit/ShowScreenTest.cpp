// Qt's own boxes and file dialogs, as the program shows them, on a desktop of three screens:
// DP-1, the primary (1920x1080 at 0,0); DP-2 (1280x1024 at 0,1080); HDMI-1 (1920x1080 at
// 1920,0). The test's environment gives Qt's offscreen platform these.
#include "OffscreenScreens.h"
#include "ToolkitHarness.h"
#include "toolkit/FileDialogService.h"
#include "toolkit/Form.h"
#include "toolkit/MenuItem.h"
#include "toolkit/QtServices.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::Screen;

/** A toolkit with Qt's real boxes and dialogs, on the virtual clock. */
struct QtDialogsHarness {
    QtDialogsHarness() : clock(1000), app({&clock, &messages, &fileDialogs, &cursor, &audio}) {
        messages.Attach(app);
        fileDialogs.Attach(app);
        app.SetTitle(QStringLiteral("Test"));
    }

    testing_support::CountingClock clock;
    toolkit::QtMessageService messages;
    toolkit::QtFileDialogService fileDialogs;
    sim::ObedientCursor cursor;
    sim::SilentAudioDevice audio;
    toolkit::Application app;
};

/** The show's window, full screen on `screenName` (none: a window on the primary screen). */
struct ShowOn {
    ShowOn(QtDialogsHarness& toolkit, const QString& screenName) : form(toolkit.app), menu(toolkit.app, form) {
        form.SetClientSize(640, 445);
        menu.AddMenu(QStringLiteral("&File")).AddItem(QStringLiteral("&Open..."), [] {});
        form.SetBorderStyle(toolkit::BorderStyle::Sizeable);
        toolkit.app.SetMainForm(&form);
        form.CenterOnScreen();
        form.Show();
        if (!screenName.isEmpty()) {
            form.SetFullScreenOn(screenName);
            form.SetFullScreen(true);
        }
        for (int i = 0; i < 5; ++i) toolkit.app.ProcessMessages();
    }

    toolkit::Form form;
    toolkit::MainMenu menu;
};

/** Where the next box or dialog comes up, and how large its text is; it is answered at once. */
struct Seen {
    QRect frame;
    double pointSize = 0;
};

Seen Answer(QtDialogsHarness& toolkit, const std::function<void()>& ask) {
    Seen seen;
    toolkit::Timer answer(toolkit.app.GetScheduler(), 100);
    answer.OnTimer = [&] {
        answer.SetEnabled(false);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog up";
            return;
        }
        seen.frame = dialog->frameGeometry();
        seen.pointSize = dialog->font().pointSizeF();
        dialog->reject();
    };
    answer.SetEnabled(true);
    ask();
    return seen;
}

class ShowScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 3)
            << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/support/three-screens.json";
    }
};

TEST_F(ShowScreen, AMessageBoxComesUpInTheMiddleOfTheShowsScreenAsLargeAsTheShow) {
    for (const QString& screenName : {QStringLiteral("HDMI-1"), QStringLiteral("DP-2"), QStringLiteral("DP-1")}) {
        SCOPED_TRACE(screenName.toStdString());
        QtDialogsHarness toolkit;
        ShowOn show(toolkit, screenName);
        // The pointer is on another screen: Qt alone would put the box under it.
        QCursor::setPos(Screen(QStringLiteral("DP-2"))->geometry().center() + QPoint(0, 1));
        const double plain = QApplication::font().pointSizeF();
        const Seen seen = Answer(toolkit, [&] { toolkit.app.ShowWarning(QStringLiteral("The disk is full.")); });
        const QRect screen = Screen(screenName)->availableGeometry();
        EXPECT_TRUE(screen.contains(seen.frame)) << "at " << seen.frame.x() << "," << seen.frame.y();
        EXPECT_NEAR(seen.frame.center().x(), screen.center().x(), 2);
        EXPECT_NEAR(seen.frame.center().y(), screen.center().y(), 2);
        EXPECT_NEAR(seen.pointSize, plain * show.form.ViewScale(), 0.01);
    }
}

struct FileDialogCase {
    const char* what;
    QString showOn;    // empty: the show is a window on the primary screen
    QString dialogOn;  // empty: any screen but the show's
    bool asLargeAsTheShow;
};

TEST_F(ShowScreen, TheFileDialogGoesToTheOperatorsScreenSoTheNamesOnDiskAreNotProjected) {
    const std::vector<FileDialogCase> cases = {
        {"the show on the projector: on the laptop", QStringLiteral("HDMI-1"), QStringLiteral("DP-1"), false},
        {"the show on the laptop: on the first other from the left", QStringLiteral("DP-1"), QStringLiteral("DP-2"),
         false},
        {"the show in its window: over the window", QString(), QStringLiteral("DP-1"), true},
    };
    for (const FileDialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        QtDialogsHarness toolkit;
        ShowOn show(toolkit, c.showOn);
        const double plain = QApplication::font().pointSizeF();
        std::optional<QString> chosen = QStringLiteral("not asked");
        toolkit::FileDialogRequest request;
        request.title = QStringLiteral("Open");
        const Seen seen = Answer(toolkit, [&] { chosen = toolkit.app.ChooseFile(request, false); });
        EXPECT_FALSE(chosen.has_value()) << "cancelled";
        QScreen* on = QGuiApplication::screenAt(seen.frame.center());
        ASSERT_NE(on, nullptr) << "at " << seen.frame.x() << "," << seen.frame.y();
        if (c.dialogOn.isEmpty())
            EXPECT_NE(on->name(), c.showOn);
        else
            EXPECT_EQ(on->name(), c.dialogOn);
        EXPECT_TRUE(on->availableGeometry().contains(seen.frame)) << "whole";
        EXPECT_NEAR(seen.frame.center().x(), on->availableGeometry().center().x(), 2) << "in the middle";
        EXPECT_NEAR(seen.pointSize, c.asLargeAsTheShow ? plain * show.form.ViewScale() : plain, 0.01);
    }
}

}  // namespace
