// The Draw History dialog over a record in a temporary folder, on the virtual clock, with the
// scripted operator answering its questions and its save dialog.

#include "ToolkitHarness.h"
#include "dialogs/TDrawHistoryDlg.h"
#include "evening/DrawRecord.h"
#include "toolkit/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

namespace {

using evening::DrawEnding;
using evening::DrawEntry;
using evening::DrawRecord;
using testing_support::ToolkitHarness;

// How long after the dialog is up the scripted operator acts.
constexpr int kOperatorMs = 10;

const QStringList kFive{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di"),
                        QStringLiteral("Ed")};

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

QDateTime Local(int hour, int minute) { return QDateTime(QDate(2026, 12, 15), QTime(hour, minute)); }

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

/** The dialog wired to a record in a folder of its own, as the program wires it. */
class DrawHistoryDlgTest : public ::testing::Test {
protected:
    DrawHistoryDlgTest() : record(folder.filePath(QStringLiteral("draws.jsonl"))), dlg(toolkit.app) {
        dlg.Record = &record;
    }

    void Append(const DrawEntry& entry) { ASSERT_EQ(record.Append(entry), QString()); }

    /** Shows the dialog modally; the operator does `act` once it is up, then presses Close. */
    int ShowAnd(const std::function<void()>& act = {}) {
        toolkit::Timer operatorTimer(toolkit.app.GetScheduler(), kOperatorMs);
        operatorTimer.OnTimer = [&] {
            operatorTimer.SetEnabled(false);
            if (act) act();
            dlg.CloseBtn.Click();
        };
        operatorTimer.SetEnabled(true);
        return dlg.ShowModal();
    }

    QTemporaryDir folder;
    ToolkitHarness toolkit;
    DrawRecord record;
    dialogs::TDrawHistoryDlg dlg;
};

TEST_F(DrawHistoryDlgTest, ListsTheDrawsNewestFirstWithTheirListPlayersAndHowEachEnded) {
    // Oldest first, as the record keeps them; every ending has its own word.
    const struct {
        DrawEntry entry;
        QStringList row;
    } cases[] = {
        {Draw(Local(14, 40), QStringLiteral("/home/op/lists/guests, 2026.txt"), DrawEnding::Won, QStringLiteral("Cy")),
         {"2026-12-15 14:40", "guests, 2026.txt", "Ann, Bob, Cy, Di, Ed", "Cy"}},
        {Draw(Local(14, 45), QString(), DrawEnding::Cancelled),
         {"2026-12-15 14:45", "(typed in)", "Ann, Bob, Cy, Di, Ed", "Cancelled"}},
        // As the program names its own files.
        {Draw(Local(14, 50), QStringLiteral("lists\\staff.txt"), DrawEnding::Redrawn),
         {"2026-12-15 14:50", "staff.txt", "Ann, Bob, Cy, Di, Ed", "New Players"}},
        {Draw(Local(14, 55), QStringLiteral("staff.txt"), DrawEnding::Stopped),
         {"2026-12-15 14:55", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Stopped"}},
        {Draw(Local(15, 0), QStringLiteral("staff.txt"), DrawEnding::Restarted),
         {"2026-12-15 15:00", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Restarted"}},
        {Draw(Local(15, 5), QStringLiteral("staff.txt"), DrawEnding::Closed),
         {"2026-12-15 15:05", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Closed"}},
        // Recorded by a computer set to another zone: shown at this computer's hour.
        {Draw(Local(15, 10).toTimeZone(QTimeZone(-5 * 3600)), QStringLiteral("staff.txt"), DrawEnding::Won,
              QStringLiteral("Ed")),
         {"2026-12-15 15:10", "staff.txt", "Ann, Bob, Cy, Di, Ed", "Ed"}},
    };
    for (const auto& c : cases) Append(c.entry);

    EXPECT_EQ(ShowAnd(), toolkit::mrOk);

    EXPECT_EQ(dlg.Caption(), QStringLiteral("Draw History"));
    ASSERT_EQ(dlg.Draws.ColumnCount(), 4);
    EXPECT_EQ((QStringList{dlg.Draws.ColumnCaption(0), dlg.Draws.ColumnCaption(1), dlg.Draws.ColumnCaption(2),
                           dlg.Draws.ColumnCaption(3)}),
              (QStringList{"Time", "Name list", "Players", "Winner"}));
    const int count = static_cast<int>(std::size(cases));
    ASSERT_EQ(dlg.Draws.Count(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(Row(dlg.Draws, count - 1 - i), cases[i].row.join(QStringLiteral(" | ")).toStdString());
    }
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("7 draws on record."));
    EXPECT_TRUE(dlg.ExportBtn.Enabled());
    EXPECT_TRUE(dlg.ClearBtn.Enabled());
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

TEST_F(DrawHistoryDlgTest, TheRecordIsReadAfreshEachTimeTheDialogOpens) {
    EXPECT_EQ(ShowAnd(), toolkit::mrOk);
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("No draws on record yet."));

    Append(Draw(Local(20, 0), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Di")));
    EXPECT_EQ(ShowAnd(), toolkit::mrOk);
    ASSERT_EQ(dlg.Draws.Count(), 1);
    EXPECT_EQ(dlg.Draws.Cell(0, 3), QStringLiteral("Di"));
    EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("1 draw on record."));
}

TEST_F(DrawHistoryDlgTest, WithNothingOnRecordTheTableIsEmptyAndThereIsNothingToExportOrClear) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no record wired", [&] { dlg.Record = nullptr; }},
        {"no record file yet", [] {}},
        {"an empty record file",
         [&] {
             QFile file(record.Path());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_EQ(ShowAnd(), toolkit::mrOk);
        EXPECT_EQ(dlg.Draws.Count(), 0);
        EXPECT_EQ(dlg.Summary.Caption(), QStringLiteral("No draws on record yet."));
        EXPECT_FALSE(dlg.ExportBtn.Enabled());
        EXPECT_FALSE(dlg.ClearBtn.Enabled());
        EXPECT_TRUE(toolkit.messages.errors.isEmpty());
    }
}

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

TEST_F(DrawHistoryDlgTest, ExportWritesEveryDrawAsCsvOldestFirstWhereTheOperatorChose) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("First")));
    Append(Draw(Local(14, 50), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Second")));
    const QString target = folder.filePath(QStringLiteral("export/draws for the board.csv"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("export")));
    toolkit.fileDialogs.answers = {std::nullopt, target};

    ShowAnd([&] {
        dlg.ExportBtn.Click();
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
    EXPECT_TRUE(dlg.Summary.Caption().contains(QDir::toNativeSeparators(target)))
        << dlg.Summary.Caption().toStdString();
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

TEST_F(DrawHistoryDlgTest, AnExportThatCannotBeWrittenIsReportedAndLeavesNoFileBehind) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Ann")));
    // A file stands where the chosen folder should be: no write can succeed, even as root.
    const QString notAFolder = folder.filePath(QStringLiteral("usb"));
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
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

TEST_F(DrawHistoryDlgTest, ClearingAsksFirstAndKeepsTheOldRecordAsABackup) {
    Append(Draw(Local(14, 40), QStringLiteral("guests.txt"), DrawEnding::Won, QStringLiteral("Ann")));
    Append(Draw(Local(14, 50), QStringLiteral("guests.txt"), DrawEnding::Cancelled));
    const QByteArray before = FileBytes(record.Path());
    toolkit.messages.answers = {false, true};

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
    EXPECT_EQ(rowsAfterNo, 2) << "No keeps the list";
    EXPECT_EQ(recordAfterNo, before) << "No keeps the record";

    EXPECT_TRUE(record.Read().entries.empty());
    const QStringList backups = QDir(folder.path()).entryList({QStringLiteral("draws-*.jsonl")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QString backup = QDir(folder.path()).filePath(backups[0]);
    EXPECT_EQ(FileBytes(backup), before);
    EXPECT_EQ(dlg.Draws.Count(), 0);
    EXPECT_TRUE(dlg.Summary.Caption().startsWith(QStringLiteral("The record was cleared.")));
    EXPECT_TRUE(dlg.Summary.Caption().contains(QDir::toNativeSeparators(backup)))
        << dlg.Summary.Caption().toStdString();
    EXPECT_FALSE(dlg.ExportBtn.Enabled());
    EXPECT_FALSE(dlg.ClearBtn.Enabled());
    EXPECT_TRUE(toolkit.messages.errors.isEmpty()) << toolkit.messages.errors.join('\n').toStdString();
}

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
