// Lists as registration systems export them, opened in the program: the import dialog, the names
// it puts in the editor, the choice remembered for the file, the source kept safe from Save, the
// title, a file dropped on the window, and repeated names at Start.
#include "BattleFixtures.h"
#include "ListFixtures.h"
#include "dialogs/TImportDlg.h"
#include "evening/DrawRecord.h"
#include "toolkit/FileError.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using testing_support::kGiveUpAt;
using testing_support::ProgramRun;

// Seven guests of a ticketing export, one refunded (an empty row), one of them twice.
const QByteArray kGuestsCsv =
    "\"Order #\",\"First Name\",\"Last Name\",\"Email\"\r\n"
    "\"1\",\"J\xC3\xBCrgen\",\"Wei\xC3\x9F\",\"j@example.org\"\r\n"
    "\"2\",\"Ann\",\"Lee\",\"a@example.org\"\r\n"
    "\"3\",\"\",\"\",\"\"\r\n"
    "\"4\",\"Bob\",\"Roe\",\"b@example.org\"\r\n"
    "\"5\",\"Cy\",\"Poe\",\"c@example.org\"\r\n"
    "\"6\",\"Di\",\"Fox\",\"d@example.org\"\r\n"
    "\"7\",\"ann\",\"LEE\",\"a2@example.org\"\r\n"
    "\"8\",\"Ed\",\"Yu\",\"e@example.org\"\r\n";
// The editor's names expected from `kGuestsCsv`: order 3's empty row is left out and "ann LEE" is
// kept as written, so seven names remain and one of them repeats.
const QString kGuestNames = QStringLiteral("Jürgen Weiß\nAnn Lee\nBob Roe\nCy Poe\nDi Fox\nann LEE\nEd Yu");

// A file that cannot be opened gives empty bytes, so a missing source never compares equal to
// `kGuestsCsv`.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

/**
 * The program with a list file of its own; `inTheDialog` acts for the operator each time the
 * import dialog opens (OK unless it says otherwise).
 */
class ImportRun {
public:
    // `path` is built from `folder`, which is declared before it, so the temporary folder exists
    // when the list file is written.
    ImportRun(const QString& fileName, const QByteArray& bytes) : path(folder.filePath(fileName)) {
        WriteFile(path, bytes);
        app::TMainForm& form = run.form();
        form.Sound1->SetChecked(false);
        form.Animations1->SetChecked(false);
        // The remembered import choices are kept in `remembered` for this run only, keyed by file
        // path; an unknown file gets an empty map.
        form.RecallImport = [this](const QString& file) {
            const auto found = remembered.find(file);
            return found == remembered.end() ? QVariantMap() : found->second;
        };
        form.OnImportChosen = [this](const QString& file, const QVariantMap& choice) { remembered[file] = choice; };
        dialogs::TImportDlg& dialog = run.program().ImportDlg();
        // Wraps the dialog's own activation handler: it runs first, then the operator acts only
        // while the dialog is modal with no result yet, so a re-activation after a button click is
        // not counted or answered again.
        dialog.OnActivate = [this, &dialog, activate = dialog.OnActivate] {
            if (activate) activate();
            if (!dialog.IsModal() || dialog.GetModalResult() != toolkit::mrNone) return;
            ++dialogShown;
            bool ok = true;
            if (inTheDialog) ok = inTheDialog(dialog);
            (ok ? dialog.OKBtn : dialog.CancelBtn).Click();
        };
        // A last-resort close at `kGiveUpAt` makes `Run` return even if the steps never reach
        // their own close.
        run.At(kGiveUpAt, [&form] { form.Close(); });
    }

    /** Runs `steps` at 100 ms, then closes the program. */
    void Do(std::function<void(app::TMainForm&)> steps) {
        // The steps run through the toolkit's `Guard`, and the form is closed after them so `Run`
        // returns.
        run.At(100, [this, steps = std::move(steps)] {
            app::TMainForm& form = run.form();
            run.toolkit().app.Guard([&] { steps(form); });
            form.Close();
        });
        run.Run();
    }

    QTemporaryDir folder;
    QString path;
    ProgramRun run;
    std::map<QString, QVariantMap> remembered;
    std::function<bool(dialogs::TImportDlg&)> inTheDialog;
    int dialogShown = 0;
};

// Checks what the dialog shows on opening: a guessed header and name columns, a preview of seven
// names and a summary, then the names, title and New Player button after OK.
TEST(Import, ACsvOpensThroughTheDialogAndItsNamesFillTheEditor) {
    ImportRun opening(QStringLiteral("guests.csv"), kGuestsCsv);
    QStringList preview;
    QString summary;
    bool header = false;
    QStringList columns;
    opening.inTheDialog = [&](dialogs::TImportDlg& dialog) {
        for (int row = 0; row < dialog.Preview.Count(); ++row) preview << dialog.Preview.Cell(row, 0);
        summary = dialog.Summary.Caption();
        header = dialog.HeaderBox.Checked();
        columns << dialog.ColumnBoxes[0]->Items().value(dialog.ColumnBoxes[0]->ItemIndex())
                << dialog.ColumnBoxes[1]->Items().value(dialog.ColumnBoxes[1]->ItemIndex());
        EXPECT_TRUE(dialog.SeparatorBox.Visible()) << "a text file shows its separator";
        EXPECT_FALSE(dialog.SheetBox.Visible()) << "and has no sheets";
        EXPECT_TRUE(dialog.RepeatedBtn.Visible());
        return true;
    };
    opening.Do([&](app::TMainForm& form) { form.OpenNameList(opening.path); });

    app::TMainForm& form = opening.run.form();
    EXPECT_EQ(opening.dialogShown, 1);
    EXPECT_TRUE(header);
    EXPECT_EQ(columns, (QStringList{QStringLiteral("First Name"), QStringLiteral("Last Name")}));
    EXPECT_EQ(preview, kGuestNames.split(QLatin1Char('\n')));
    EXPECT_EQ(summary, QStringLiteral("7 names; 1 empty row left out; 1 name appears more than once"));
    EXPECT_EQ(form.Memo1.Text(), kGuestNames);
    EXPECT_EQ(form.Caption(), QStringLiteral("guests.csv \u2014 The Brimvale Darivo"));
    EXPECT_TRUE(form.NewPlayer->Enabled());
    EXPECT_TRUE(opening.run.toolkit().messages.errors.isEmpty())
        << opening.run.toolkit().messages.errors.join('\n').toStdString();
}

// Names typed before the open must survive a cancelled import, and no choice is remembered for the
// file.
TEST(Import, CancelInTheDialogOpensNothingAndTheEditorStaysAsItWas) {
    ImportRun opening(QStringLiteral("guests.csv"), kGuestsCsv);
    opening.inTheDialog = [](dialogs::TImportDlg&) { return false; };
    opening.Do([&](app::TMainForm& form) {
        form.New2Click();
        form.Memo1.SetText(QStringLiteral("Typed\nnames"));
        form.OpenNameList(opening.path);
    });
    app::TMainForm& form = opening.run.form();
    EXPECT_EQ(form.Memo1.Text(), QStringLiteral("Typed\nnames"));
    EXPECT_EQ(form.OpenDialog1.FileName(), QString()) << "no file was opened";
    EXPECT_EQ(form.Caption(), QStringLiteral("The Brimvale Darivo"));
    EXPECT_TRUE(opening.remembered.empty()) << "a cancelled choice is no choice";
}

// `offered` records box 0's index each time the dialog opens: 1 as guessed, 2 as remembered from
// the first opening, and 0 once the header changes.
TEST(Import, TheOperatorsColumnsAreTakenAndOfferedAgainWhileTheHeaderStillHoldsThem) {
    ImportRun opening(QStringLiteral("guests.csv"), kGuestsCsv);
    std::vector<int> offered;
    opening.inTheDialog = [&](dialogs::TImportDlg& dialog) {
        offered.push_back(dialog.ColumnBoxes[0]->ItemIndex());
        if (opening.dialogShown == 1) {
            // Last name, then first name, as a place card reads.
            dialog.ColumnBoxes[0]->SetItemIndex(2);
            dialog.ColumnBoxes[1]->SetItemIndex(2);
            dialog.ColumnBoxChange();
        }
        return true;
    };
    QString first;
    QString second;
    QString third;
    opening.Do([&](app::TMainForm& form) {
        form.OpenNameList(opening.path);
        first = form.Memo1.Text();
        // The same export, next month.
        form.OpenNameList(opening.path);
        second = form.Memo1.Text();
        // An export whose header no longer has those columns: the guess again.
        WriteFile(opening.path, "Full Name,Email\nAnn Lee,a@example.org\n");
        form.OpenNameList(opening.path);
        third = form.Memo1.Text();
    });
    EXPECT_EQ(first.split(QLatin1Char('\n')).value(0), QStringLiteral("Weiß Jürgen"));
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 0})) << "guessed, remembered, guessed again";
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, QStringLiteral("Ann Lee"));
}

// The file dialog gets two queued answers: the first Save is pointed at the source itself and must
// be refused with one message naming guests.csv; the second writes guests.txt with CRLF line ends.
TEST(Import, SaveProposesATextFileBesideTheSourceAndNeverWritesOverIt) {
    ImportRun opening(QStringLiteral("guests.csv"), kGuestsCsv);
    const QString elsewhere = opening.folder.filePath(QStringLiteral("guests.txt"));
    auto& dialogs = opening.run.toolkit().fileDialogs;
    dialogs.answers.push_back(opening.path);
    dialogs.answers.push_back(elsewhere);
    opening.Do([&](app::TMainForm& form) {
        form.OpenNameList(opening.path);
        form.Save1Click();
        form.Save1Click();
    });
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].fileName, QStringLiteral("guests.txt")) << "the source's name with .txt";
    EXPECT_EQ(dialogs.requests[0].folder, QFileInfo(opening.path).absolutePath()) << "beside it";
    EXPECT_EQ(FileBytes(opening.path), kGuestsCsv) << "the source's bytes are as they were";
    const QStringList& errors = opening.run.toolkit().messages.errors;
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("guests.csv"))) << errors[0].toStdString();
    EXPECT_EQ(FileBytes(elsewhere), kGuestNames.toUtf8().replace("\n", "\r\n"));
}

// The same mime data goes through drag enter and drop, delivered at once by `sendEvent`; the enter
// must be accepted or the drop would not be expected to open anything.
TEST(Import, AFileDroppedOnTheWindowOpensAsFileOpenWould) {
    ImportRun opening(QStringLiteral("guests.csv"), kGuestsCsv);
    opening.Do([&](app::TMainForm& form) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(opening.path)});
        // As the window system delivers a drag: it enters, then drops.
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Window(), &enter);
        EXPECT_TRUE(enter.isAccepted()) << "the window takes a list file";
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.Window(), &drop);
    });
    EXPECT_TRUE(opening.run.toolkit().messages.errors.isEmpty())
        << opening.run.toolkit().messages.errors.join('\n').toStdString();
    EXPECT_EQ(opening.dialogShown, 1);
    EXPECT_EQ(opening.run.form().Memo1.Text(), kGuestNames);
    EXPECT_EQ(opening.run.form().OpenDialog1.FileName(), opening.path);
}

// The workbook's first sheet, "Notes", holds no guests, and the second holds a shared-string
// header and rows 2 to 7 of "GuestN" and "Lee", giving six names once its sheet is chosen.
TEST(Import, ADrawFromAWorkbookRecordsHowItsNamesWereTaken) {
    // The guests are on the workbook's second sheet; the operator picks it.
    const testing_support::XlsxSheet notes{
        QStringLiteral("Notes"), "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>See Guests</t></is></c></row>"};
    QByteArray rows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>";
    for (int r = 2; r <= 7; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) +
                "\" t=\"inlineStr\"><is><t>Guest" + QByteArray::number(r) + "</t></is></c><c r=\"B" +
                QByteArray::number(r) + "\" t=\"inlineStr\"><is><t>Lee</t></is></c></row>";
    ImportRun opening(QStringLiteral("guests.xlsx"),
                      testing_support::Zipped(testing_support::XlsxParts({notes, {QStringLiteral("Guests"), rows}},
                                                                         {"<t>First Name</t>", "<t>Last Name</t>"})));
    QTemporaryDir records;
    // Draws are written to a temporary record file, so the one entry read back belongs to this
    // test's Start.
    evening::DrawRecord record(records.filePath(QStringLiteral("draws.jsonl")));
    opening.run.form().Tonight.SetRecord(&record);
    opening.inTheDialog = [](dialogs::TImportDlg& dialog) {
        EXPECT_TRUE(dialog.SheetBox.Visible()) << "a workbook of two sheets offers them";
        EXPECT_FALSE(dialog.SeparatorBox.Visible());
        dialog.SheetBox.SetItemIndex(1);
        dialog.SheetBoxChange();
        return true;
    };
    opening.Do([&](app::TMainForm& form) {
        form.OpenNameList(opening.path);
        form.DoItBtnClick();
    });
    EXPECT_EQ(opening.run.form().Memo1.Text(),
              QStringLiteral("Guest2 Lee\nGuest3 Lee\nGuest4 Lee\nGuest5 Lee\nGuest6 Lee\nGuest7 Lee"));
    // The entry keeps the list file and how its names were taken: the sheet by name, the header
    // flag, and the two columns as numbers.
    const std::vector<evening::DrawEntry> entries = record.Read().entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].listFile, opening.path);
    EXPECT_EQ(entries[0].import, (QJsonObject{{QStringLiteral("sheet"), QStringLiteral("Guests")},
                                              {QStringLiteral("header"), true},
                                              {QStringLiteral("columns"), QJsonArray{1, 2}}}));
}

// ---- Repeated names at Start ---------------------------------------------------------------------

struct RepeatedAnswer {
    // `answer` only names the test case; `choice` indexes the three offered buttons, 0 for Draw
    // Anyway, 1 for Keep Each Once and 2 for Cancel.
    const char* answer;
    int choice;
    bool drawn;
    QString textAfter;
};

class RepeatedNamesAtStart : public testing::TestWithParam<RepeatedAnswer> {};

TEST_P(RepeatedNamesAtStart, TheOperatorDrawsAnywayKeepsEachOnceOrCancelsAndIsAskedOncePerList) {
    const RepeatedAnswer& c = GetParam();
    ProgramRun run;
    QTemporaryDir records;
    evening::DrawRecord record(records.filePath(QStringLiteral("draws.jsonl")));
    app::TMainForm& form = run.form();
    form.Tonight.SetRecord(&record);
    form.Sound1->SetChecked(false);
    auto& messages = run.toolkit().messages;
    // Two answers are queued because a cancelled first Start leaves the list unchanged and the
    // second Start asks again.
    messages.choices = {c.choice, c.choice};
    // "Ann Lee", "ann  lee" and "ANN LEE" count as one name three times, so repeats are found
    // regardless of case and doubled spaces; "Bob" appears twice and the empty line is no name.
    const QString list = QStringLiteral("Ann Lee\nBob\nann  lee\nCy\n\nDi\nEd\nANN LEE\nBob");
    run.At(100, [&] {
        form.New2Click();
        form.Memo1.SetText(list);
        form.DoItBtnClick();
        // Start again at once, with the list as the first answer left it.
        form.DoItBtnClick();
        form.Close();
    });
    run.Run();

    ASSERT_GE(messages.questions.size(), 1);
    EXPECT_EQ(messages.offered,
              (QStringList{QStringLiteral("Draw Anyway"), QStringLiteral("Keep Each Once"), QStringLiteral("Cancel")}));
    EXPECT_TRUE(messages.questions[0].contains(QStringLiteral("Ann Lee (3 times)")))
        << messages.questions[0].toStdString();
    EXPECT_TRUE(messages.questions[0].contains(QStringLiteral("Bob (2 times)")));
    EXPECT_EQ(form.Memo1.Text(), c.textAfter);
    // Keep Each Once leaves the first of each repeat and the empty line, so both Starts then draw
    // on a list with nothing left to ask about.
    if (c.drawn) {
        EXPECT_EQ(messages.questions.size(), 1) << "the same list unchanged is not asked about again";
        EXPECT_EQ(record.Read().entries.size(), 2u) << "both Starts drew";
    } else {
        EXPECT_EQ(messages.questions.size(), 2) << "cancelled, the list is asked about at the next Start";
        EXPECT_TRUE(record.Read().entries.empty()) << "no draw began";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RepeatedNamesAtStart,
    testing::Values(
        RepeatedAnswer{"Draw Anyway", 0, true, QStringLiteral("Ann Lee\nBob\nann  lee\nCy\n\nDi\nEd\nANN LEE\nBob")},
        RepeatedAnswer{"Keep Each Once", 1, true, QStringLiteral("Ann Lee\nBob\nCy\n\nDi\nEd")},
        RepeatedAnswer{"Cancel", 2, false, QStringLiteral("Ann Lee\nBob\nann  lee\nCy\n\nDi\nEd\nANN LEE\nBob")}),
    [](const testing::TestParamInfo<RepeatedAnswer>& param) {
        // The case name is the answer with its spaces removed, e.g. "DrawAnyway".
        QString name = QString::fromLatin1(param.param.answer);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

}  // namespace
