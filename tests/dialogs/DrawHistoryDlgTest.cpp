// The Draw History dialog over tonight's draws, their record in a temporary folder, on the
// virtual clock, with the scripted operator answering its questions and its save dialogs.
//
// With DARIVO_GRAB_DIR set, the dialog is also saved there as a picture, to look at by eye.

#include "FailingDisks.h"
#include "ToolkitHarness.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "evening/DrawRecord.h"
#include "evening/Evening.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

using evening::DrawEnding;
using evening::DrawEntry;
using evening::DrawRecord;
using testing_support::ToolkitHarness;

// How long after the dialog is up the scripted operator acts.
constexpr int kOperatorMs = 10;

// The five players of every entry Draw makes; joined by line feeds, they are also the text whose
// hash the entry carries.
const QStringList kFive{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di"),
                        QStringLiteral("Ed")};

// Builds a full five-player draw with a fixed seed and five list lines; winner stays empty for
// endings that give none, such as Cancelled or Stopped.
DrawEntry Draw(const QDateTime& time, const QString& listFile, DrawEnding ending, const QString& winner = {}) {
    DrawEntry entry;
    entry.time = time;
    entry.listFile = listFile;
    entry.listSha256 = evening::HashListText(kFive.join(QLatin1Char('\n')));
    entry.listLines = 5;
    entry.seed = 42;
    entry.players = kFive;
    entry.ending = ending;
    entry.winner = winner;
    return entry;
}

/** One pick of a quick draw: no five, no battle, only its place. */
DrawEntry QuickPick(const QDateTime& time, int place, const QString& winner, bool present = true) {
    // A present pick maps to Won and an absent one to Absent; the players are cleared, so a quick
    // pick carries only its place and its winner.
    DrawEntry entry = Draw(time, QStringLiteral("guests.txt"), present ? DrawEnding::Won : DrawEnding::Absent, winner);
    entry.players.clear();
    entry.quick = true;
    entry.place = place;
    return entry;
}

// Takes the entry by value and returns the changed copy, so it can wrap a Draw or QuickPick call
// inline.
DrawEntry ForPrize(DrawEntry entry, const QString& prize) {
    entry.prize = prize;
    return entry;
}

// No zone is given, so the time is local to the machine running the test, which is the hour the
// dialog is expected to show.
QDateTime Local(int hour, int minute) { return QDateTime(QDate(2026, 12, 15), QTime(hour, minute)); }

// An hour of a room an hour east of Greenwich, whatever zone the test runs in, for the exports.
QDateTime RoomTime(int hour, int minute) {
    // QTimeZone(3600) is a fixed offset of one hour, so exported times read +01:00 on any machine;
    // 20:07 becomes 2026-12-15T20:07:00+01:00.
    return QDateTime(QDate(2026, 12, 15), QTime(hour, minute), QTimeZone(3600));
}

// A file that cannot be opened reads as empty, so a missing export compares equal to an empty
// QByteArray instead of raising an error.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** A row's cells as one line, so that a failure reads as the table does. */
std::string Row(const toolkit::ListView& view, int row) {
    QStringList cells;
    for (int column = 0; column < view.ColumnCount(); ++column) cells << view.Cell(row, column);
    return cells.join(QStringLiteral(" | ")).toStdString();
}

/** Saves `form` as NAME.png in DARIVO_GRAB_DIR, when that is set. */
void Grab(toolkit::Form& form, const QString& name) {
    // With the variable unset nothing is saved; mkpath creates any missing folders, and a save
    // that fails is a test failure.
    const QString folder = qEnvironmentVariable("DARIVO_GRAB_DIR");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    EXPECT_TRUE(form.Window()->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

/** The dialog wired to tonight, whose record is in a folder of its own, as the program wires it. */
class DrawHistoryDlgTest : public ::testing::Test {
protected:
    // record takes its path from folder, and dlg takes its parent from toolkit, so both rely on
    // the fields' declaration order. The record is then handed to tonight and tonight to the
    // dialog, the wiring every test starts from.
    DrawHistoryDlgTest() : record(folder.filePath(QStringLiteral("draws.jsonl"))), dlg(toolkit.app) {
        tonight.SetRecord(&record);
        dlg.Tonight = &tonight;
    }

    // An empty string from Append means the entry was written; anything else stops the test.
    void Append(const DrawEntry& entry) { ASSERT_EQ(record.Append(entry), QString()); }

    /** Shows the dialog modally; the operator does `act` once it is up, then presses Close. */
    int ShowAnd(const std::function<void()>& act = {}) {
        // The timer runs on the toolkit's scheduler, so it fires inside the loop ShowModal runs,
        // kOperatorMs after the dialog is up. It disables itself first so that act runs just once.
        // The Close click that follows ends the modal loop, and its result is returned; with no
        // act, the dialog is simply closed.
        toolkit::Timer operatorTimer(toolkit.app.GetScheduler(), kOperatorMs);
        operatorTimer.OnTimer = [&] {
            operatorTimer.SetEnabled(false);
            if (act) act();
            dlg.CloseBtn.Click();
        };
        operatorTimer.SetEnabled(true);
        return dlg.ShowModal();
    }

    // Construction follows declaration order: folder before record, toolkit before dlg, tonight
    // before dlg takes it.
    QTemporaryDir folder;
    ToolkitHarness toolkit;
    DrawRecord record;
    evening::Evening tonight;
    dialogs::TDrawHistoryDlg dlg;
};

// The cases also show the following. The Name list column keeps only the file name, whether the
// path uses / or \. An empty list file reads "(typed in)" and Redrawn reads "New Players". A quick
// pick's Players cell gives its place instead of names.
TEST_F(DrawHistoryDlgTest, ListsTheDrawsNewestFirstWithTheirListPlayersPrizeAndHowEachEnded) {
    // Oldest first, as the record keeps them; every ending has its own word.
    const struct {
        DrawEntry entry;
        QStringList row;
    } cases[] = {
        {Draw(Local(14, 40), QStringLiteral("/home/op/lists/guests, 2026.txt"), DrawEnding::Won, QStringLiteral("Cy")),
         {"2026-12-15 14:40", "guests, 2026.txt", "Ann, Bob, Cy, Di, Ed", "", "Cy"}},
        {Draw(Local(14, 45), QString(), DrawEnding::Cancelled),
         {"2026-12-15 14:45", "(typed in)", "Ann, Bob, Cy, Di, Ed", "", "Cancelled"}},
        // As the program names its own files.
        {Draw(Local(14, 50), QStringLiteral("lists\\staff.txt"), DrawEnding::Redrawn),
         {"2026-12-15 14:50", "staff.txt", "Ann, Bob, Cy, Di, Ed", "", "New Players"}},
        {Draw(Local(14, 55), QStringLiteral("staff.txt"), DrawEnding::Stopped),
         {"2026-12-15 14:55", "staff.txt", "Ann, Bob, Cy, Di, Ed", "", "Stopped"}},
        {Draw(Local(15, 0), QStringLiteral("staff.txt"), DrawEnding::Restarted),
         {"2026-12-15 15:00", "staff.txt", "Ann, Bob, Cy, Di, Ed", "", "Restarted"}},
        {Draw(Local(15, 5), QStringLiteral("staff.txt"), DrawEnding::Closed),
         {"2026-12-15 15:05", "staff.txt", "Ann, Bob, Cy, Di, Ed", "", "Closed"}},
        // Recorded by a computer set to another zone: shown at this computer's hour.
        {Draw(Local(15, 10).toTimeZone(QTimeZone(-5 * 3600)), QStringLiteral("staff.txt"), DrawEnding::Won,
              QStringLiteral("Ed")),
         {"2026-12-15 15:10", "staff.txt", "Ann, Bob, Cy, Di, Ed", "", "Ed"}},
        // With prizes set, each draw names what it was for; who was not there never reads as a winner.
        {ForPrize(Draw(Local(20, 0), QStringLiteral("staff.txt"), DrawEnding::Absent, QStringLiteral("Di")),
                  QStringLiteral("Hamper")),
         {"2026-12-15 20:00", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Hamper", "Not here: Di"}},
        {ForPrize(Draw(Local(20, 5), QStringLiteral("staff.txt"), DrawEnding::Won, QStringLiteral("Bob")),
                  QStringLiteral("Hamper")),
         {"2026-12-15 20:05", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Hamper", "Bob"}},
        {ForPrize(QuickPick(Local(20, 10), 1, QStringLiteral("Fay"), false), QStringLiteral("Wine, red")),
         {"2026-12-15 20:10", "guests.txt", "Quick draw, place 1", "Wine, red", "Not here: Fay"}},
        {ForPrize(QuickPick(Local(20, 10), 2, QStringLiteral("Gus")), QStringLiteral("Wine, red")),
         {"2026-12-15 20:10", "guests.txt", "Quick draw, place 2", "Wine, red", "Gus"}},
    };
    for (const auto& c : cases) Append(c.entry);

    // The picture is taken from inside the scripted act, while the dialog is shown; Close gives
    // mrOk.
    EXPECT_EQ(ShowAnd([&] { Grab(dlg, QStringLiteral("draw-history")); }), toolkit::mrOk);

    EXPECT_EQ(dlg.Caption(), QStringLiteral("Draw History"));
    QStringList captions;
    for (int column = 0; column < dlg.Draws.ColumnCount(); ++column) captions << dlg.Draws.ColumnCaption(column);
    EXPECT_EQ(captions, (QStringList{"Time", "Name list", "Players", "Prize", "Winner"}));
    // The newest draw is shown at the top, so case i is expected in row count-1-i; with 11 cases
    // the first case sits in row 10.
    const int count = static_cast<int>(std::size(cases));
    ASSERT_EQ(dlg.Draws.Count(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(Row(dlg.Draws, count - 1 - i), cases[i].row.join(QStringLiteral(" | ")).toStdString());
    }
    // The summary counts every entry shown, here in the plural.
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("11 draws on record."));
    EXPECT_TRUE(dlg.ExportBtn.Enabled());
    EXPECT_TRUE(dlg.ExportWinnersBtn.Enabled());
    EXPECT_TRUE(dlg.ClearBtn.Enabled());
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

// Opening empty, then again after one more entry, shows the rows come from the record at each
// opening, and that the summary uses the singular for one.
TEST_F(DrawHistoryDlgTest, TheRecordIsReadAfreshEachTimeTheDialogOpens) {
    EXPECT_EQ(ShowAnd(), toolkit::mrOk);
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("No draws on record yet."));

    Append(Draw(Local(20, 0), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Di")));
    EXPECT_EQ(ShowAnd(), toolkit::mrOk);
    ASSERT_EQ(dlg.Draws.Count(), 1);
    EXPECT_EQ(dlg.Draws.Cell(0, 4), QStringLiteral("Di"));
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("1 draw on record."));
}

// The cases run in order against one fixture and nothing is undone between them, so each later
// case carries the earlier ones' changes. The empty file stays once the record is taken away, and
// the evening stays without a record when the dialog loses it.
TEST_F(DrawHistoryDlgTest, WithNothingOnRecordTheTableIsEmptyAndThereIsNothingToExportOrClear) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no record file yet", [] {}},
        {"an empty record file",
         [&] {
             // Opening for writing creates the file with no bytes; it is closed when file leaves
             // scope at the end of the lambda.
             QFile file(record.Path());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"an evening without a record", [&] { tonight.SetRecord(nullptr); }},
        {"no evening wired", [&] { dlg.Tonight = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(ShowAnd(), toolkit::mrOk);
        EXPECT_EQ(dlg.Draws.Count(), 0);
        EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("No draws on record yet."));
        EXPECT_FALSE(dlg.ExportBtn.Enabled());
        EXPECT_FALSE(dlg.ExportWinnersBtn.Enabled());
        EXPECT_FALSE(dlg.ClearBtn.Enabled());
        EXPECT_TRUE(toolkit.messages.errors.isEmpty());
    }
}

// The first case is one valid entry's JSON line followed by a line cut short. The second holds
// only a non-draw and an empty object, and both count as unreadable. Export follows the readable
// rows, while Clear stays enabled even when no line could be read.
TEST_F(DrawHistoryDlgTest, UnreadableLinesAreCountedUnderTheTable) {
    const struct {
        const char* what;
        QByteArray lines;
        int rows;
        QString summary;
        bool exportable;
    } cases[] = {
        {"one good, one torn", evening::EntryToJsonLine(Draw(Local(9, 0), "a.txt", DrawEnding::Stopped)) + "{\"ti\n", 1,
         "1 draw on record. 1 unreadable line of the record was skipped.", true},
        {"nothing readable", "not a draw\n{}\n", 0,
         "No draw on record could be read. 2 unreadable lines of the record were skipped.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(record.Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.lines);
        }
        EXPECT_EQ(ShowAnd(), toolkit::mrOk);
        EXPECT_EQ(dlg.Draws.Count(), c.rows);
        EXPECT_EQ(dlg.Summary.Caption(), c.summary);
        EXPECT_EQ(dlg.ExportBtn.Enabled(), c.exportable);
        EXPECT_TRUE(dlg.ClearBtn.Enabled()) << "a record of unreadable lines can still be put aside";
    }
}

// Unlike a record of unreadable lines, a record that cannot be opened also disables Clear, and one
// error names the record's path.
TEST_F(DrawHistoryDlgTest, ARecordThatCannotBeReadIsReportedAndTheDialogStillOpens) {
    // A folder stands where the record should be: it exists, and no reading of it can succeed.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("draws.jsonl")));

    EXPECT_EQ(ShowAnd(), toolkit::mrOk);

    ASSERT_EQ(toolkit.messages.errors.size(), 1);
    EXPECT_TRUE(toolkit.messages.errors[0].contains(record.Path())) << toolkit.messages.errors[0].toStdString();
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("The record of draws could not be read."));
    EXPECT_FALSE(dlg.ExportBtn.Enabled());
    EXPECT_FALSE(dlg.ClearBtn.Enabled());
}

// The scripted answers are taken in order: nullopt cancels the first export, and the second is
// saved to target. Only the first request's filter, suffix, name and overwrite check are compared,
// and the file must equal DrawsToCsv on the record read back.
TEST_F(DrawHistoryDlgTest, ExportWritesEveryDrawAsCsvOldestFirstWhereTheOperatorChose) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("First")));
    Append(Draw(Local(14, 50), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Second")));
    const QString target = folder.filePath(QStringLiteral("export/draws for the board.csv"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("export")));
    toolkit.fileDialogs.answers = {std::nullopt, target};

    ShowAnd([&] {
        dlg.ExportBtn.Click();
        // Checked between the two clicks, while the dialog is still up: the cancelled dialog wrote
        // nothing.
        EXPECT_FALSE(QFile::exists(target)) << "the first save dialog was cancelled";
        dlg.ExportBtn.Click();
    });

    ASSERT_EQ(toolkit.fileDialogs.requests.size(), 2u);
    const toolkit::FileDialogRequest& request = toolkit.fileDialogs.requests[0];
    EXPECT_TRUE(request.filter.startsWith(QStringLiteral("CSV files (*.csv)"))) << request.filter.toStdString();
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("csv"));
    EXPECT_EQ(request.fileName, QStringLiteral("draws.csv"));
    EXPECT_TRUE(request.confirmOverwrite);

    const QByteArray csv = FileBytes(target);
    EXPECT_EQ(csv, evening::DrawsToCsv(record.Read().entries));
    EXPECT_LT(csv.indexOf("First"), csv.indexOf("Second")) << "oldest first, as a spreadsheet reads down";
    // The summary names where the export went, in the platform's separators.
    EXPECT_TRUE(dlg.Summary.Caption().contains(QDir::toNativeSeparators(target)))
        << dlg.Summary.Caption().toStdString();
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

// The chosen path has a plain file where its folder should be, so the write fails. The folder
// listing and usb's size show that no temporary or partial file was left, and the summary stays as
// it was.
TEST_F(DrawHistoryDlgTest, AnExportThatCannotBeWrittenIsReportedAndLeavesNoFileBehind) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Ann")));
    // A file stands where the chosen folder should be: no write can succeed, even as root.
    const QString notAFolder = folder.filePath(QStringLiteral("usb"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The listing includes folders, so anything left behind, a folder included, would show as a
    // difference.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    toolkit.fileDialogs.answers = {notAFolder + QStringLiteral("/draws.csv")};

    ShowAnd([&] { dlg.ExportBtn.Click(); });

    ASSERT_EQ(toolkit.messages.errors.size(), 1);
    EXPECT_TRUE(toolkit.messages.errors[0].contains(QStringLiteral("draws.csv")))
        << toolkit.messages.errors[0].toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("1 draw on record.")) << "no word of an export that failed";
}

// The operator answers No, then Yes. After Yes the record and tonight are both empty, the old
// bytes sit in a single draws-*.jsonl backup beside the record, and the summary names that backup.
TEST_F(DrawHistoryDlgTest, ClearingAsksFirstAndKeepsTheOldRecordAsABackup) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Ann")));
    Append(Draw(Local(14, 50), QStringLiteral("guests.txt"), DrawEnding::Cancelled));
    const QByteArray before = FileBytes(record.Path());
    toolkit.messages.answers = {false, true};

    // Captured between the clicks, while the dialog is up, to show that No changed neither the
    // table nor the record file.
    int rowsAfterNo = -1;
    QByteArray recordAfterNo;
    ShowAnd([&] {
        dlg.ClearBtn.Click();
        rowsAfterNo = dlg.Draws.Count();
        recordAfterNo = FileBytes(record.Path());
        dlg.ClearBtn.Click();
    });

    ASSERT_EQ(toolkit.messages.questions.size(), 2);
    const QString& question = toolkit.messages.questions[0];
    EXPECT_TRUE(question.contains(QStringLiteral("all 2 draws"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(folder.path()))) << "where the backup will be";
    // Clearing starts a new evening: the operator must know Ann may be drawn and win again.
    EXPECT_TRUE(question.contains(QStringLiteral("win again"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Exclude Past Winners"))) << question.toStdString();
    EXPECT_EQ(rowsAfterNo, 2) << "No keeps the list";
    EXPECT_EQ(recordAfterNo, before) << "No keeps the record";

    EXPECT_TRUE(record.Read().entries.empty());
    EXPECT_TRUE(tonight.Draws().entries.empty());
    // With excludePastWinners true, an empty refusal shows that the cleared record no longer keeps
    // Ann out of the five.
    EXPECT_TRUE(tonight.Eligible(kFive, evening::DrawRule::Lines, true, 5).refusal.isEmpty())
        << "tonight's winner is among the five again";
    const QStringList backups = QDir(folder.path()).entryList({QStringLiteral("draws-*.jsonl")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QString backup = QDir(folder.path()).filePath(backups[0]);
    EXPECT_EQ(FileBytes(backup), before);
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_TRUE(dlg.Summary.Caption().startsWith(QStringLiteral("The record was cleared.")));
    EXPECT_TRUE(dlg.Summary.Caption().contains(QDir::toNativeSeparators(backup)))
        << dlg.Summary.Caption().toStdString();
    EXPECT_FALSE(dlg.ExportBtn.Enabled());
    EXPECT_FALSE(dlg.ExportWinnersBtn.Enabled());
    EXPECT_FALSE(dlg.ClearBtn.Enabled());
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

// With no record, the rows come from tonight's own memory, where RecordQuickDraw puts two picks,
// each with a place, a name and presence. One Yes clears them, and the question offers no backup
// because there is no file to keep.
TEST_F(DrawHistoryDlgTest, DrawsTheRecordCouldNotTakeAreShownAndClearingForgetsThem) {
    // Without a record tonight keeps its draws itself; the dialog shows tonight, not a file.
    tonight.SetRecord(nullptr);
    evening::DrawStart start;
    start.time = Local(21, 0);
    start.listFile = QStringLiteral("guests.txt");
    start.listText = kFive.join(QLatin1Char('\n'));
    start.seed = 7;
    tonight.RecordQuickDraw(start, {{1, QStringLiteral("Ann"), true}, {2, QStringLiteral("Bob"), true}});
    toolkit.messages.answers = {true};

    int rowsBefore = -1;
    ShowAnd([&] {
        rowsBefore = dlg.Draws.Count();
        dlg.ClearBtn.Click();
    });

    EXPECT_EQ(rowsBefore, 2);
    ASSERT_EQ(toolkit.messages.questions.size(), 1);
    EXPECT_TRUE(toolkit.messages.questions[0].contains(QStringLiteral("win again")))
        << toolkit.messages.questions[0].toStdString();
    EXPECT_FALSE(toolkit.messages.questions[0].contains(QStringLiteral("backup")))
        << "with no record there is nothing to keep";
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_TRUE(tonight.Draws().entries.empty());
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("No draws on record yet."));
}

// Only Won entries become rows. The Draw column is the entry's 1-based position in the record, so
// the five rows carry 1, 4, 6, 7 and 9. A value with a comma or a quote is quoted with its quotes
// doubled, a value starting with = or - gets a leading apostrophe, and a draw without a prize
// leaves the first cell empty.
TEST_F(DrawHistoryDlgTest, ExportWinnersWritesOneRowPerWinnerWhoWasThereInDrawingOrder) {
    // Each entry is a line of the record, so its draw number is its place in this table.
    const struct {
        DrawEntry entry;
        const char* row;  ///< in the winners' file; none for a draw that gave no prize
    } draws[] = {
        {ForPrize(Draw(RoomTime(20, 0), "a.txt", DrawEnding::Won, "Ann"), "Hamper"),
         "Hamper,Ann,2026-12-15T20:00:00+01:00,1"},
        {ForPrize(Draw(RoomTime(20, 5), "a.txt", DrawEnding::Absent, "Bob"), "Wine, red"), nullptr},
        {ForPrize(Draw(RoomTime(20, 6), "a.txt", DrawEnding::Cancelled), "Wine, red"), nullptr},
        {ForPrize(Draw(RoomTime(20, 7), "a.txt", DrawEnding::Won, "Smith, Jo"), "Wine, red"),
         "\"Wine, red\",\"Smith, Jo\",2026-12-15T20:07:00+01:00,4"},
        {ForPrize(QuickPick(RoomTime(20, 10), 1, "Cy", false), "Voucher"), nullptr},
        {ForPrize(QuickPick(RoomTime(20, 10), 2, "Jo \"JJ\" Lee"), "Voucher"),
         "Voucher,\"Jo \"\"JJ\"\" Lee\",2026-12-15T20:10:00+01:00,6"},
        {ForPrize(QuickPick(RoomTime(20, 10), 3, "=SUM(A1)"), "Voucher"),
         "Voucher,'=SUM(A1),2026-12-15T20:10:00+01:00,7"},
        {Draw(RoomTime(20, 15), "a.txt", DrawEnding::Stopped), nullptr},
        // Without prizes a winner still goes to the desk.
        {Draw(RoomTime(20, 20), "a.txt", DrawEnding::Won, "-Ann"), ",'-Ann,2026-12-15T20:20:00+01:00,9"},
    };
    // The file begins with the UTF-8 byte order mark, and every row, header included, ends with CR
    // LF.
    QByteArray expected = "\xEF\xBB\xBFPrize,Winner,Time,Draw\r\n";
    for (const auto& d : draws) {
        Append(d.entry);
        if (d.row != nullptr) expected += QByteArray(d.row) + "\r\n";
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("stick")));
    const QString drawsTarget = folder.filePath(QStringLiteral("stick/draws.csv"));
    const QString winnersTarget = folder.filePath(QStringLiteral("stick/for the desk.csv"));
    // Answers in click order: the first winners export is cancelled, then the draws export and the
    // second winners export are both saved into stick.
    toolkit.fileDialogs.answers = {std::nullopt, drawsTarget, winnersTarget};

    ShowAnd([&] {
        dlg.ExportWinnersBtn.Click();
        dlg.ExportBtn.Click();
        dlg.ExportWinnersBtn.Click();
    });

    EXPECT_EQ(FileBytes(winnersTarget), expected);
    ASSERT_EQ(toolkit.fileDialogs.requests.size(), 3u);
    // Before any export: winners.csv where the draws would go. After one: where it went.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const size_t i : {size_t{0}, size_t{2}}) {
        SCOPED_TRACE(i);
        const toolkit::FileDialogRequest& request = toolkit.fileDialogs.requests[i];
        EXPECT_EQ(request.fileName, QStringLiteral("winners.csv"));
        EXPECT_EQ(request.defaultSuffix, QStringLiteral("csv"));
        EXPECT_TRUE(request.confirmOverwrite);
    }
    // The first two requests come before any export was saved and with no list folder set, so both
    // open in Documents; the third opens in stick, where the draws export had just gone.
    EXPECT_EQ(QDir(toolkit.fileDialogs.requests[0].folder), QDir(documents));
    EXPECT_EQ(QDir(toolkit.fileDialogs.requests[1].folder), QDir(documents));
    EXPECT_EQ(QDir(toolkit.fileDialogs.requests[2].folder), QDir(folder.filePath(QStringLiteral("stick"))));
    // The summary counts all nine entries and the five winners and names the file with the
    // platform's separators.
    EXPECT_EQ(
        dlg.Summary.Caption(),
        QStringLiteral("9 draws on record. 5 winners exported to %1.").arg(QDir::toNativeSeparators(winnersTarget)));
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

// SetListFolder aims the first export at spring. Once an export is saved to stick, later ones
// start there, even after the same spring is set again. A different folder, autumn, sends the next
// export back beside that list.
TEST_F(DrawHistoryDlgTest, ExportsStartBesideTheListUntilAimedElsewhereAndAgainForAnotherList) {
    Append(ForPrize(Draw(RoomTime(20, 0), "a.txt", DrawEnding::Won, "Ann"), "Hamper"));
    for (const char* sub : {"spring", "stick", "autumn"}) ASSERT_TRUE(QDir(folder.path()).mkdir(sub));
    const QString spring = folder.filePath(QStringLiteral("spring"));
    const QString autumn = folder.filePath(QStringLiteral("autumn"));
    // Only the first dialog saves; the other three are cancelled, and each cancelled dialog still
    // records the folder it opened in.
    toolkit.fileDialogs.answers = {folder.filePath(QStringLiteral("stick/draws.csv")), std::nullopt, std::nullopt};

    dlg.SetListFolder(spring);
    ShowAnd([&] {
        dlg.ExportBtn.Click();
        dlg.ExportWinnersBtn.Click();
    });
    dlg.SetListFolder(spring);
    ShowAnd([&] { dlg.ExportWinnersBtn.Click(); });
    dlg.SetListFolder(autumn);
    ShowAnd([&] { dlg.ExportWinnersBtn.Click(); });

    const QString expected[] = {spring, folder.filePath(QStringLiteral("stick")),
                                folder.filePath(QStringLiteral("stick")), autumn};
    ASSERT_EQ(toolkit.fileDialogs.requests.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(QDir(toolkit.fileDialogs.requests[i].folder), QDir(expected[i])) << "export " << i;
}

// Each of the four names, starting with =, +, - and @, is both the winner and the third player of
// its own draw. In both files every one of them is led by an apostrophe, appearing so twice in the
// draws export and once in the winners export.
TEST_F(DrawHistoryDlgTest, BothExportsKeepANameThatLooksLikeAFormulaAsText) {
    const QStringList formulas{QStringLiteral("=SUM(A1)"), QStringLiteral("+44 20"), QStringLiteral("-Ann"),
                               QStringLiteral("@home")};
    for (const QString& name : formulas) {
        DrawEntry entry = ForPrize(Draw(Local(20, 0), "a.txt", DrawEnding::Won, name), QStringLiteral("Hamper"));
        entry.players[2] = name;
        Append(entry);
    }
    const QString drawsTarget = folder.filePath(QStringLiteral("draws.csv"));
    const QString winnersTarget = folder.filePath(QStringLiteral("winners.csv"));
    toolkit.fileDialogs.answers = {drawsTarget, winnersTarget};

    ShowAnd([&] {
        dlg.ExportBtn.Click();
        dlg.ExportWinnersBtn.Click();
    });

    const struct {
        const char* file;
        QString path;
        int timesEach;  ///< a winner is also one of the five in every draw
    } exports[] = {{"draws", drawsTarget, 2}, {"winners", winnersTarget, 1}};
    for (const auto& e : exports) {
        const QString csv = QString::fromUtf8(FileBytes(e.path));
        for (const QString& name : formulas) {
            SCOPED_TRACE(std::string(e.file) + ": " + name.toStdString());
            // Counts the bare name right after a comma, which the leading apostrophe must keep at
            // zero.
            EXPECT_EQ(csv.count(QLatin1Char(',') + name), 0) << "only ever led by an apostrophe";
            EXPECT_EQ(csv.count(QStringLiteral(",'") + name + QLatin1Char(',')), e.timesEach) << csv.toStdString();
        }
    }
}

// Each export is tried against a file whose old content must survive, first through a size limit
// of old.size()+8 bytes and then on a mounted full file system. The error naming the file, the
// unchanged content, and the unchanged folder listing with hidden files included show that the
// export left nothing lasting.
TEST_F(DrawHistoryDlgTest, AnExportOntoADiskThatFillsShowsTheBoxAndKeepsTheOldFile) {
    for (int i = 0; i < 3; ++i)
        Append(ForPrize(Draw(Local(20, i), "guests.txt", DrawEnding::Won, kFive[i]), QStringLiteral("Hamper")));
    // Shorter than either export, so that a disk with room for it alone fails part of the way.
    const QByteArray old = QByteArrayLiteral("last year's");
    const struct {
        const char* what;
        toolkit::Button* button;
    } buttons[] = {{"draws", &dlg.ExportBtn}, {"winners", &dlg.ExportWinnersBtn}};
    for (const auto& b : buttons) {
        for (const bool fullDisk : {false, true}) {
            SCOPED_TRACE(std::string(b.what) + (fullDisk ? ", a full disk" : ", a disk that fills part way"));
            // Errors are cleared per case, as each case must add exactly one.
            toolkit.messages.errors.clear();
            std::unique_ptr<testing_support::FullFileSystem> disk;
            QString target = folder.filePath(QStringLiteral("for the desk.csv"));
            if (fullDisk) {
                disk = std::make_unique<testing_support::FullFileSystem>(old);
                // Mounting needs root; the part-way case still runs.
                if (!disk->Mounted()) continue;
                target = disk->File();
            } else {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            const QDir targetFolder = QFileInfo(target).dir();
            // Taken before the export, so that a temporary file left beside the target would show
            // as a difference.
            const QStringList before = targetFolder.entryList(QDir::Files | QDir::Hidden);
            toolkit.fileDialogs.answers = {target};

            ShowAnd([&] {
                // The limit is set inside the act and ends with it, so it covers only the click's
                // export; the old content was written before the limit was set.
                std::optional<testing_support::FileSizeLimit> limit;
                if (!fullDisk) limit.emplace(old.size() + 8);
                b.button->Click();
            });

            ASSERT_EQ(toolkit.messages.errors.size(), 1);
            EXPECT_TRUE(toolkit.messages.errors[0].contains(QFileInfo(target).fileName()))
                << toolkit.messages.errors[0].toStdString();
            EXPECT_EQ(testing_support::ContentOf(target), old);
            EXPECT_EQ(targetFolder.entryList(QDir::Files | QDir::Hidden), before) << "nothing half-written beside it";
            EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("3 draws on record."))
                << "no word of an export that failed";
        }
    }
}

// Each key is sent to the dialog's window, and the modal result is checked right after, before the
// scripted Close click, so it is the key that set mrOk.
TEST_F(DrawHistoryDlgTest, EnterAndEscapeBothClose) {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ShowAnd([&] {
                      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                      QCoreApplication::sendEvent(dlg.Window(), &press);
                      EXPECT_EQ(dlg.GetModalResult(), toolkit::mrOk);
                  }),
                  toolkit::mrOk);
    }
}

}  // namespace
