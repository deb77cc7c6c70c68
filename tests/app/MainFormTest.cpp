/*
 * Tests for the main window, driven through ProgramRun, which builds the program and gives access
 * to its form, its state and a toolkit harness. The harness records error messages and questions,
 * answers file dialogs from a queue, and counts clock idles. Actions scheduled with At fire at
 * virtual-clock times once Run starts the battle loop, and Run returns after an action closes the
 * window. The first group checks the opening layout, the loop's life cycle and rate, nested
 * activation, and mouse and cursor handling. The NameList fixture drives the file commands, the
 * start button and Play with queued dialog answers, and the last test answers the Today's Players
 * dialog from an action that fires while the start button's click is still in progress.
 */
#include "FailingDisks.h"
#include "ProgramRun.h"
#include "app/Program.h"
#include "dialogs/TProfilesDlg.h"
#include "model/SeededRandom.h"
#include "toolkit/Cursors.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using testing_support::ProgramRun;
using testing_support::ToolkitHarness;

// Builds a press at local point (5, 5) with the same button as both the changed button and the
// held buttons, and delivers it with sendEvent, so the form's handler has already run when Press
// returns; no release follows.
void Press(QWidget* widget, Qt::MouseButton button) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

TEST(MainWindow, StartsWithItsLayoutMenusAndBackground) {
    ProgramRun run;
    app::TMainForm& form = run.form();
    // The window caption and the application title are distinct strings and are checked
    // separately.
    EXPECT_EQ(form.Caption(), QStringLiteral("The Brimvale Darivo"));
    EXPECT_EQ(run.toolkit().app.Title(), QStringLiteral("Brimvale Darivo"));
    EXPECT_EQ(form.ClientWidth(), 640);
    EXPECT_EQ(form.ClientHeight(), 445);
    EXPECT_TRUE(form.Sound1->Checked());
    EXPECT_TRUE(form.Animations1->Checked());
    EXPECT_FALSE(form.NewPlayer->Enabled());
    EXPECT_EQ(form.DoItBtn.Caption(), QStringLiteral("S t a r t !"));
    EXPECT_EQ(form.Data.Fleet[model::Carrier].Size, 5);
    EXPECT_EQ(form.Data.Fleet[model::Destroyer].Size, 2);
    // The recorded errors are joined into the failure message so a broken start-up shows what it
    // reported.
    EXPECT_TRUE(run.toolkit().messages.errors.isEmpty()) << run.toolkit().messages.errors.join('\n').toStdString();

    QImage capture;
    // The action paints, captures and closes in one step, so the capture reflects a finished
    // paint, and closing makes Run return.
    run.At(50, [&] {
        // As the window system's paint request would, whenever it comes on a real screen.
        form.MainPaint();
        capture = form.CaptureClient();
        form.Close();
    });
    run.Run();
    ASSERT_FALSE(capture.isNull());
    // The battle area shows the background, and the maroon banner is painted over the window.
    QImage background(QStringLiteral("bmp/sunset4.bmp"));
    ASSERT_FALSE(background.isNull());
    // ORing both pixels with 0xff000000 forces the alpha byte to opaque, so only the colour
    // channels must match, whatever alpha the capture or the bitmap carries.
    EXPECT_EQ(capture.pixel(320, 100) | 0xff000000u, background.pixel(320, 100) | 0xff000000u);
    int maroon = 0;
    // Scans rows 370 to 444, the bottom 75 rows of the 445-high client, across all 640 columns:
    // 48,000 pixels, of which more than 1000 must have red above 100 and green below 40.
    for (int y = 370; y < 445; ++y)
        for (int x = 0; x < 640; ++x) maroon += qRed(capture.pixel(x, y)) > 100 && qGreen(capture.pixel(x, y)) < 40;
    EXPECT_GT(maroon, 1000);
}

TEST(BattleLoop, StartsWithoutTheWindowSystemAndEndsWhenTheWindowCloses) {
    ProgramRun run;
    bool runningInside = false;
    run.At(500, [&] {
        // Read from inside a scheduled action, so it shows the flag while the loop is actually
        // running, not before or after it.
        runningInside = run.state().LoopRunning;
        run.form().Close();
    });
    run.Run();
    EXPECT_TRUE(runningInside);
    EXPECT_TRUE(run.state().QuitFlag);
    EXPECT_FALSE(run.state().LoopRunning) << "the loop returned after its last pass";
    EXPECT_TRUE(run.toolkit().app.Terminated());
    // Closing must also empty the work bitmap, not only stop the loop.
    EXPECT_TRUE(run.form().WorkBitmap.Empty()) << "closing releases the pictures";
    EXPECT_TRUE(run.toolkit().messages.errors.isEmpty());
}

TEST(BattleLoop, RunsAHundredPassesASecondAndSleepsBetweenThem) {
    ProgramRun run;
    int idlesAtOneSecond = 0, idlesAtThreeSeconds = 0;
    run.At(1000, [&] { idlesAtOneSecond = run.toolkit().clock.idles; });
    run.At(3000, [&] {
        idlesAtThreeSeconds = run.toolkit().clock.idles;
        run.form().Close();
    });
    run.Run();
    // Each pass ends by sleeping to the next 10 ms boundary; the script's own timers add a
    // wake-up or two.
    const int passes = idlesAtThreeSeconds - idlesAtOneSecond;
    EXPECT_GE(passes, 195);
    EXPECT_LE(passes, 205);
}

TEST(BattleLoop, ANestedActivationReturnsAtOnceAndTheLoopGoesOn) {
    ProgramRun run;
    int laterActions = 0;
    // MainActive is called again while the loop is already running; the later actions firing, and
    // laterActions reaching exactly 1, show it returned at once instead of starting a second loop.
    run.At(100, [&] { run.form().MainActive(); });
    // ShowModal blocks inside this action; the action at 300 sets mrOk to end it, and by 400 the
    // main form must be the active form again.
    run.At(200, [&] { run.program().AboutBox().ShowModal(); });
    run.At(300, [&] { run.program().AboutBox().SetModalResult(toolkit::mrOk); });
    run.At(400, [&] {
        ++laterActions;
        EXPECT_EQ(run.toolkit().app.ActiveForm(), &run.form());
        run.form().Close();
    });
    run.Run();
    EXPECT_EQ(laterActions, 1);
}

TEST(BattleLoop, TheRightMouseButtonStopsTheGameAndTheLeftDoesNothing) {
    struct Case {
        const char* target;
        Qt::MouseButton button;
        int phaseAfter;
    };
    // Right button resets GamePhase to 0 whether pressed on the client area or on the grid image's
    // own widget; left button leaves phase 5 untouched.
    const Case cases[] = {
        {"window", Qt::RightButton, 0},
        {"grid", Qt::RightButton, 0},
        {"window", Qt::LeftButton, 5},
        {"grid", Qt::LeftButton, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " button " << c.button);
        // A fresh run per case; Run is never called, so the press is handled outside the battle
        // loop.
        ProgramRun run;
        run.state().GamePhase = 5;
        QWidget* target = std::string(c.target) == "grid" ? run.form().GridImage.Widget() : run.form().ClientWidget();
        Press(target, c.button);
        EXPECT_EQ(run.state().GamePhase, c.phaseAfter);
    }
}

TEST(BattleLoop, TheGridLosesTheFireCursorWhenNoGameIsOn) {
    ProgramRun run;
    run.At(100, [&] {
        // Sets the fire cursor and starts a game together, so the check at 200 shows the loop
        // keeps the cursor while a game is on.
        run.form().GridImage.SetCursor(1);
        run.state().GamePhase = 5;
    });
    int duringGame = 0;
    run.At(200, [&] {
        duringGame = run.form().GridImage.Cursor();
        // Ending the game here lets the action at 300 see whether the loop has put back crDefault.
        run.state().GamePhase = 0;
    });
    int afterStop = -1;
    run.At(300, [&] {
        afterStop = run.form().GridImage.Cursor();
        run.form().Close();
    });
    run.Run();
    EXPECT_EQ(duringGame, 1);
    EXPECT_EQ(afterStop, toolkit::crDefault);
}

}  // namespace

namespace {

// The name list on the main window: the file commands, the start button and Options > Play.
class NameList : public testing::Test {
protected:
    // folder_ is declared before run_, so the temporary folder is created first and outlives the
    // run that may still refer to its files.
    NameList() : folder_(), run_() {}

    QString WriteList(const QByteArray& bytes) {
        // The counter gives each call a fresh name (list1.txt, list2.txt, ...), so paths returned
        // earlier keep their contents.
        const QString path = folder_.filePath(QStringLiteral("list%1.txt").arg(++files_));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    void Open(const QString& path) {
        // Queues the path the next file dialog returns, then opens through the menu handler as the
        // operator would.
        run_.toolkit().fileDialogs.answers.push_back(path);
        run_.form().New1Click();
    }

    QTemporaryDir folder_;
    ProgramRun run_;
    int files_ = 0;
};

TEST_F(NameList, OpeningAListShowsItAndEnablesPlayOnlyWithFiveLines) {
    app::TMainForm& form = run_.form();
    // Three CRLF lines show in the editor with plain LF endings, and three names are too few, so
    // one error is recorded and Play stays disabled.
    Open(WriteList("Ann\r\nBob\r\nCy\r\n"));
    EXPECT_TRUE(form.Memo1.Visible());
    EXPECT_TRUE(form.DoItBtn.Visible());
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Ann\nBob\nCy\n"));
    EXPECT_EQ(run_.toolkit().messages.errors,
              QStringList{QStringLiteral("There must be at least 5 names to choose from.")});
    EXPECT_FALSE(form.NewPlayer->Enabled());

    Open(WriteList("Ann\nBob\nCy\nDi\nEd"));
    // The error list accumulates, so a size of 1 means the five-line list, without a trailing
    // newline, raised no new error.
    EXPECT_EQ(run_.toolkit().messages.errors.size(), 1);
    EXPECT_TRUE(form.NewPlayer->Enabled());
}

TEST_F(NameList, AFileThatCannotBeReadLeavesTheEditorAsItWas) {
    app::TMainForm& form = run_.form();
    form.Memo1.SetText(QStringLiteral("Typed"));
    run_.toolkit().fileDialogs.answers.push_back(folder_.filePath(QStringLiteral("gone.txt")));
    // Guard runs the click as the application would, so the read failure is expected to end up as
    // a single recorded error naming the file, with the editor untouched.
    run_.toolkit().app.Guard([&] { form.New1Click(); });
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Typed"));
    ASSERT_EQ(run_.toolkit().messages.errors.size(), 1);
    EXPECT_TRUE(run_.toolkit().messages.errors[0].contains(QStringLiteral("gone.txt")));
}

TEST_F(NameList, SaveWritesTheEditorsTextWithCrLf) {
    app::TMainForm& form = run_.form();
    form.New2Click();
    form.Memo1.SetText(QStringLiteral("Zoë\nBob"));
    const QString path = folder_.filePath(QStringLiteral("saved.txt"));
    run_.toolkit().fileDialogs.answers.push_back(path);
    form.Save1Click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // ë is written as the UTF-8 bytes C3 AB, the LF becomes CRLF, and no trailing line ending is
    // added.
    EXPECT_EQ(file.readAll(), QByteArray("Zo\xC3\xAB\r\nBob"));
}

TEST_F(NameList, SaveOffersTheOpenedListsOwnPlaceUntilAimedElsewhere) {
    app::TMainForm& form = run_.form();
    const QString list = WriteList("Ann\nBob\nCy\nDi\nEd\n");
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("stick")));
    const QString copy = folder_.filePath(QStringLiteral("stick/copy.txt"));
    // Answers in order: open the list, save to stick/copy.txt, then cancel the second save.
    run_.toolkit().fileDialogs.answers = {list, copy, std::nullopt};
    form.New1Click();
    form.Save1Click();
    form.Save1Click();
    const auto& requests = run_.toolkit().fileDialogs.requests;
    ASSERT_EQ(requests.size(), 3u);
    // requests[0] is the open dialog; the first save proposes the opened list's own folder and
    // file name.
    EXPECT_EQ(QDir(requests[1].folder), QDir(folder_.path()));
    EXPECT_EQ(requests[1].fileName, QFileInfo(list).fileName());
    EXPECT_EQ(QDir(requests[2].folder), QDir(folder_.filePath(QStringLiteral("stick"))))
        << "once saved elsewhere, Save goes there again";
    EXPECT_EQ(requests[2].fileName, QStringLiteral("copy.txt"));
}

TEST_F(NameList, SaveOntoAFullDiskShowsTheErrorAndKeepsTheOldList) {
    const QByteArray old = QByteArrayLiteral("Ann\r\nBob\r\nCy\r\nDi\r\nEd");
    testing_support::FullFileSystem disk(old);
    // FullFileSystem needs a mounted tmpfs; without one the test is skipped rather than failed.
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    app::TMainForm& form = run_.form();
    form.New2Click();
    form.Memo1.SetText(QStringLiteral("Fay\nGus\nHal\nIda\nJo"));
    run_.toolkit().fileDialogs.answers.push_back(disk.File());
    // Clicks through the menu item rather than calling Save1Click directly, so the item's wiring
    // is exercised too.
    form.Save1->Click();
    ASSERT_EQ(run_.toolkit().messages.errors.size(), 1);
    EXPECT_TRUE(run_.toolkit().messages.errors[0].contains(QStringLiteral("No space left on device")))
        << run_.toolkit().messages.errors[0].toStdString();
    // The failed write must leave the old bytes on disk, not a truncated file.
    EXPECT_EQ(testing_support::ContentOf(disk.File()), old);
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Fay\nGus\nHal\nIda\nJo")) << "the editor keeps its text";
}

TEST_F(NameList, StartSetsUpAGameAndDrawsFiveNames) {
    app::TMainForm& form = run_.form();
    form.New2Click();
    form.Memo1.SetText(QStringLiteral("Ann\nBob\nCy\nDi\nEd\nFay"));
    // acceptProfiles keeps its ProgramRun default here, so the Today's Players dialog is expected
    // to be answered and the click to return with the game set up.
    form.DoItBtnClick();
    EXPECT_TRUE(run_.toolkit().messages.errors.isEmpty()) << run_.toolkit().messages.errors.join('\n').toStdString();
    EXPECT_EQ(run_.state().GamePhase, 5);
    EXPECT_TRUE(run_.state().StartRequested);
    EXPECT_FALSE(form.Memo1.Visible());
    EXPECT_TRUE(form.NewPlayer->Enabled());
    QStringList drawn;
    for (const auto& name : form.Names) drawn << name->Caption();
    // Six names are offered; the set of drawn captions must hold five distinct names.
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 5) << drawn.join(',').toStdString();
    // The Today's Players dialog introduced the same five, in the same order.
    dialogs::TProfilesDlg& profiles = run_.program().ProfilesDlg();
    const QStringList introduced{profiles.Name1.Caption(), profiles.Name2.Caption(), profiles.Name3.Caption(),
                                 profiles.Name4.Caption(), profiles.Name5.Caption()};
    EXPECT_EQ(introduced, drawn);
    EXPECT_FALSE(profiles.SayingLabel.Caption().isEmpty());
    for (const auto& kind : form.ShipBitmaps) EXPECT_FALSE(kind.Empty()) << "every ship's picture is loaded";
    for (const auto& entry : form.Data.Fleet) EXPECT_GE(entry.DrawOrder, 1);
    // The opponent's board is cleared, so its first cell must hold a space.
    EXPECT_EQ(form.Data.Player2Board.RowMajor(0, 0).Letter, ' ') << "the opponent's board is cleared";
}

TEST_F(NameList, StartWithFewerThanFiveLinesIsRefused) {
    app::TMainForm& form = run_.form();
    form.New2Click();
    // Four names with a trailing newline are refused, so the empty text after the last newline
    // does not count as a fifth line.
    form.Memo1.SetText(QStringLiteral("Ann\nBob\nCy\nDi\n"));
    form.DoItBtnClick();
    EXPECT_EQ(run_.toolkit().messages.errors,
              QStringList{QStringLiteral("There must be at least 5 names to choose from.")});
    EXPECT_EQ(run_.state().GamePhase, 0);
    EXPECT_TRUE(form.Memo1.Visible());
}

TEST_F(NameList, PlayStartsOverOnlyForAnOpenedFileAndAsksDuringAGame) {
    app::TMainForm& form = run_.form();
    form.New2Click();
    form.Memo1.SetText(QStringLiteral("Ann\nBob\nCy\nDi\nEd"));
    // Play does nothing when the names were typed and no file has been opened.
    form.NewPlayerClick();
    EXPECT_EQ(run_.state().GamePhase, 0) << "typed names, no file opened: Play does nothing";

    Open(WriteList("Ann\nBob\nCy\nDi\nEd"));
    form.NewPlayerClick();
    EXPECT_EQ(run_.state().GamePhase, 5);
    EXPECT_TRUE(run_.toolkit().messages.questions.isEmpty());

    // The queued answer is No; StartRequested is cleared first so a restart would show up as true
    // again.
    run_.toolkit().messages.answers = {false};
    run_.state().StartRequested = false;
    form.NewPlayerClick();
    EXPECT_EQ(run_.toolkit().messages.questions,
              QStringList{QStringLiteral("Are you sure you want to reset and start play over?")});
    EXPECT_FALSE(run_.state().StartRequested) << "No leaves the game alone";
}

TEST_F(NameList, ShowNamesAsksForAFileOnlyUntilOneIsOpenedAndHideNamesHidesTheEditor) {
    app::TMainForm& form = run_.form();
    // Nothing opened yet: the open dialog comes; cancelling it shows nothing.
    run_.toolkit().fileDialogs.answers.push_back(std::nullopt);
    form.ShowNames1Click();
    EXPECT_EQ(run_.toolkit().fileDialogs.requests.size(), 1u);
    EXPECT_FALSE(form.Memo1.Visible());
    EXPECT_FALSE(form.DoItBtn.Visible());

    // Choosing a file loads and shows it, without counting its lines.
    run_.toolkit().fileDialogs.answers.push_back(WriteList("Ann\nBob"));
    // Showing a file does not check its line count, so two names raise no error and Play stays
    // disabled.
    form.ShowNames1Click();
    EXPECT_TRUE(form.Memo1.Visible());
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Ann\nBob"));
    EXPECT_TRUE(run_.toolkit().messages.errors.isEmpty());
    EXPECT_FALSE(form.NewPlayer->Enabled());

    form.HideNames1Click();
    EXPECT_FALSE(form.Memo1.Visible());
    EXPECT_FALSE(form.DoItBtn.Visible());

    // Once a file was opened the editor comes back as it was, without a dialog.
    form.Memo1.SetText(QStringLiteral("Edited"));
    // No answer is queued; the request count staying at 2 shows no dialog opened, and the edited
    // text survives.
    form.ShowNames1Click();
    EXPECT_EQ(run_.toolkit().fileDialogs.requests.size(), 2u);
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Edited"));
    EXPECT_TRUE(form.DoItBtn.Visible());
}

TEST_F(NameList, SoundAndAnimationsToggleTheirCheckMarks) {
    app::TMainForm& form = run_.form();
    for (toolkit::MenuItem* item : {form.Sound1, form.Animations1}) {
        ASSERT_TRUE(item->Checked());
        item->Click();
        EXPECT_FALSE(item->Checked());
        item->Click();
        EXPECT_TRUE(item->Checked());
    }
}

}  // namespace

namespace {

// The Today's Players dialog as the start button shows it, answered by the operator.
TEST(TodaysPlayers, CancelGivesUpTheBattleAndNewPlayersRedrawsBothSetsOfNames) {
    // Cancel must give up the start and leave the hourglass off; New Players then OK must redraw
    // the names and still start.
    struct Case {
        const char* what;
        bool newPlayersFirst;
        bool cancel;
    };
    const Case cases[] = {{"cancel", false, true}, {"new players, then OK", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        // With acceptProfiles false the dialog waits for an answer, so the action at 500 fires
        // while DoItBtnClick is still running inside it.
        run.acceptProfiles = false;
        app::TMainForm& form = run.form();
        dialogs::TProfilesDlg& profiles = run.program().ProfilesDlg();
        form.New2Click();
        form.Memo1.SetText(QStringLiteral("Ann\nBob\nCy\nDi\nEd\nFay\nGus\nHal\nIvy\nJo\nKit\nLu"));

        QStringList before;
        QStringList after;
        // Lists the form's five name labels followed by the dialog's five, so halves 0-4 and 5-9
        // can be compared.
        const auto names = [&] {
            QStringList both;
            for (const auto& name : form.Names) both << name->Caption();
            for (toolkit::Label* name :
                 {&profiles.Name1, &profiles.Name2, &profiles.Name3, &profiles.Name4, &profiles.Name5})
                both << name->Caption();
            return both;
        };
        run.At(500, [&] {
            before = names();
            if (c.newPlayersFirst) profiles.NewPlayersBtn.Click();  // the question is answered Yes
            after = names();
            if (c.cancel)
                profiles.CancelBtn.Click();
            else
                profiles.OKBtn.Click();
        });
        form.DoItBtnClick();

        EXPECT_EQ(run.state().StartRequested, !c.cancel);
        EXPECT_EQ(run.state().GamePhase, c.cancel ? 0 : 5);
        if (c.cancel) {
            EXPECT_EQ(form.Cursor(), toolkit::crDefault) << "the hourglass goes";
        }
        ASSERT_EQ(before.size(), 10);
        EXPECT_EQ(before.mid(0, 5), before.mid(5, 5)) << "the dialog introduces the drawn players";
        EXPECT_EQ(after.mid(0, 5), after.mid(5, 5));
        // The names change only when New Players was clicked; Cancel alone keeps the first draw.
        EXPECT_EQ(after != before, c.newPlayersFirst);
        if (c.newPlayersFirst) {
            EXPECT_EQ(run.toolkit().messages.questions,
                      QStringList{QStringLiteral("Are you sure you want to select new players?")});
        }
    }
}

}  // namespace
