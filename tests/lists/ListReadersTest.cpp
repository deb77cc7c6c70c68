// Lists as registration systems, form tools and office suites export them, read into names: the
// formats' real structure, the guess of the name columns in every language of the program, and
// broken or hostile files refused with a message an operator can act on.
#include "ListFixtures.h"
#include "Workbook.h"
#include "lists/ListFile.h"
#include "lists/NameColumns.h"
#include "lists/SeparatedValues.h"
#include "toolkit/FileError.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using lists::ImportChoice;
using lists::ListFormat;
using lists::ListSource;
using testing_support::Escaped;
using testing_support::OdsParts;
using testing_support::XlsxParts;
using testing_support::XlsxSheet;
using testing_support::Zipped;

// Turns each UTF-8 literal into a QString, so names with accents or CJK letters compare equal to
// what the readers return; an empty list gives an empty QStringList.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

/** A file of `bytes` named `name` in a folder of its own, gone with the test. */
class ListFileOnDisk {
public:
    // path_ is built from folder_ in the initialiser, which works only because folder_ is declared
    // first and so is constructed first. The QFile closes when the constructor ends, so the bytes
    // are on disk before any reader opens the path.
    ListFileOnDisk(const QString& name, const QByteArray& bytes) : path_(folder_.filePath(name)) {
        QFile file(path_);
        // A failed open is recorded as a test failure but does not end the test.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString& Path() const { return path_; }

private:
    // Removed with its contents when the object is destroyed, so the file lasts exactly as long as
    // the test's scope; keep it above path_.
    QTemporaryDir folder_;
    QString path_;
};

// ---- What each format gives, guessed as the import dialog first shows it ---------------------

struct FormatCase {
    // The case's description, shown by SCOPED_TRACE when an expectation fails.
    const char* file;
    // The file name the bytes are written under in the temporary folder.
    const char* name;
    QByteArray bytes;
    // The format ReadListFile must report; for Plain the names are not checked.
    ListFormat format;
    QString sheet;  // the sheet to take; empty for the first
    // The names expected in file order, each made from the guessed columns joined by a space.
    QStringList names;
    // Rows that yield no name, as ImportedNames counts them.
    int emptyRows;
};

// Case order matters: the workbook test below takes the XLSX case by its index, 5.
std::vector<FormatCase> FormatCases() {
    std::vector<FormatCase> cases;
    // The refunded row with empty fields is the one empty row; the doubled quotes come back as
    // single quotes, and the comma inside a quoted name stays in it.
    cases.push_back({"a ticketing CSV with a header, quotes, a comma in a name and an empty row",
                     "tickets.csv",
                     testing_support::TicketCsv(),
                     ListFormat::SeparatedValues,
                     {},
                     Strings({"Jürgen Weiß", "Ann O'Neil, Jr.", "Li \"Lily\" Wang"}),
                     1});
    // The bytes are Windows-1252, not UTF-8, so the accented names expected here show that the
    // reader decodes them in that encoding and splits on semicolons.
    cases.push_back({"semicolons and Windows-1252, as a German spreadsheet saves",
                     "gaeste.csv",
                     testing_support::GermanCsv(),
                     ListFormat::SeparatedValues,
                     {},
                     Strings({"Jürgen Weiß", "Ånja Müller-Lüdenscheidt"}),
                     0});
    // The quoted answer spans two lines, yet it gives one name with a space where the line break
    // was, and adds no extra row or empty row.
    cases.push_back({"tab-separated form responses with a line break inside a quoted answer",
                     "responses.tsv",
                     testing_support::FormResponsesTsv(),
                     ListFormat::SeparatedValues,
                     {},
                     Strings({"Zoë Marchetti", "Björn Tallqvist"}),
                     0});
    // Only the content marks this .txt as separated values: a header line, then rows each split by
    // a single comma.
    cases.push_back({"a .txt whose first line is plainly a header of separated values",
                     "export.txt",
                     "Guest Name,Table\nAnn Lee,4\nBob Roe,7\n",
                     ListFormat::SeparatedValues,
                     {},
                     Strings({"Ann Lee", "Bob Roe"}),
                     0});
    // Every line has a comma, but it is part of the name; the case expects Plain and skips the
    // name check, since the list is not split into columns.
    cases.push_back({"a plain list stays a plain list, commas and all",
                     "names.txt",
                     "Wei\xC3\x9F, J\xC3\xBCrgen\nRoe, Bob\nLee, Ann\n",
                     ListFormat::Plain,
                     {},
                     {},
                     0});

    // The sheet Guests is named. The rich-text runs join into Zoë, the reading guide's text is
    // left out of 田中, the inline string gives Yuki, and the skipped row 3 is the one empty row.
    cases.push_back({"the second sheet of an XLSX, rich text, a reading guide left out, gaps", "survey.xlsx",
                     testing_support::SurveyXlsx(), ListFormat::Xlsx, QStringLiteral("Guests"),
                     Strings({"Zoë Marchetti", "Yuki 田中", "Lars-Erik"}), 1});

    // The row repeated twice gives the two empty rows, and the million declared rows at the end
    // add none. The run of spaces in Ann Lee comes back as one space, and the last cell's two
    // paragraphs join with a space.
    cases.push_back({"an ODS with a million declared empty rows, repeats, paragraphs and spaces",
                     "gaeste.ods",
                     testing_support::GuestsOds(),
                     ListFormat::Ods,
                     {},
                     Strings({"Ann Lee", "Marie-Thérèse Dubois"}),
                     2});
    return cases;
}

// Each case is written to disk and read through the steps the import dialog takes: read the file,
// guess a choice, take the names.
TEST(ListFile, EachFormatGivesTheNamesInOrderAsTheGuessFirstShowsThem) {
    for (const FormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.file);
        const ListFileOnDisk file(QString::fromUtf8(c.name), c.bytes);
        const ListSource source = lists::ReadListFile(file.Path());
        ASSERT_EQ(source.format, c.format);
        // A plain list has no columns to guess, so only its format is checked.
        if (c.format == ListFormat::Plain) continue;
        const lists::ImportedNames imported = lists::NamesOf(source, lists::GuessChoice(source, c.sheet));
        EXPECT_EQ(imported.names, c.names);
        EXPECT_EQ(imported.emptyRows, c.emptyRows);
    }
}

TEST(ListFile, AWorkbookKeepsItsSheetsAndTheirValuesAsAPersonReadsThem) {
    // Index 5 is the survey XLSX in FormatCases; reordering that list changes which case this
    // reads.
    const FormatCase survey = FormatCases()[5];
    const ListFileOnDisk file(QString::fromUtf8(survey.name), survey.bytes);
    const ListSource source = lists::ReadListFile(file.Path());
    ASSERT_EQ(source.book.sheets.size(), 2u);
    EXPECT_EQ(source.book.sheets[0].name, QStringLiteral("Summary"));
    EXPECT_EQ(lists::GuessChoice(source).sheet, QStringLiteral("Guests"))
        << "the first sheet whose header names a person, past the summary";
    const lists::Sheet& guests = source.book.sheets[1];
    // Row numbers 1, 2, 4 and 5 give five rows at indices 0 to 4, with row 3 becoming the empty
    // one at index 2.
    ASSERT_EQ(guests.rows.size(), 5u) << "row 3 is skipped by its numbers and still a row";
    EXPECT_TRUE(guests.rows[2].empty());
    // A2 has no type and reads as the number 2; D2's serial 46328, under style 1 (number format
    // 14), reads as 2026-11-02.
    EXPECT_EQ(guests.rows[1], (lists::Row{"2", "Zoë", "Marchetti", "2026-11-02"})) << "a date by its format";
    // 1.5 keeps its fraction. D4's 46329.5, under style 2 (the custom dd/mm/yyyy format), is
    // 2026-11-03 with its half day dropped, written year first rather than in the format's own
    // order.
    EXPECT_EQ(guests.rows[3], (lists::Row{"1.5", "Yuki", "田中", "2026-11-03"})) << "a custom date format, a half day";
    // Row 5 has no A or C cell, so those places read as empty strings; t="b" with the value 1
    // reads as TRUE.
    EXPECT_EQ(guests.rows[4], (lists::Row{"", "Lars-Erik", "", "TRUE"})) << "a gap between cells, a boolean";
}

TEST(ListFile, DatesCountFromTheWorkbooksOwnStart) {
    const XlsxSheet sheet{QStringLiteral("S"),
                          "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c><c r=\"B1\" s=\"1\">"
                          "<v>61</v></c></row>"};
    // Both systems read serials 1 and 61. In the 1900 system serial 60 is a leap day that never
    // was, so 61 is 1 March. In the 1904 system serial 0 is 1 January 1904, so 1 is 2 January, and
    // 61, counting the real 29 February, is 2 March.
    const struct {
        bool from1904;
        lists::Row row;
    } cases[] = {{false, {"1900-01-01", "1900-03-01"}}, {true, {"1904-01-02", "1904-03-02"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from1904 ? "1904" : "1900, whose leap day never was");
        // Both cells use style 1, the date format; the cases differ only in the workbookPr
        // date1904 flag, and an empty shared-strings part is still written.
        const ListFileOnDisk file(QStringLiteral("d.xlsx"), Zipped(XlsxParts({sheet}, {}, c.from1904)));
        EXPECT_EQ(lists::ReadListFile(file.Path()).book.sheets.at(0).rows.at(0), c.row);
    }
}

// The expected separator gives every line the same count of fields. The single comma in Lee, Jr.
// loses to the semicolons, the comma in Ann, Lee loses to the tab, quoted semicolons do not count,
// and a single column falls back to the comma.
TEST(SeparatedValues, TheSeparatorIsTheOneThatSplitsTheLinesAlike) {
    const struct {
        const char* text;
        lists::Separator separator;
    } cases[] = {
        {"a,b,c\n1,2,3\n", lists::Separator::Comma},
        {"Vorname;Nachname\nJürgen;Weiß\nAnn;Lee, Jr.\n", lists::Separator::Semicolon},
        {"Name\tE-mail\nAnn, Lee\ta@example.org\n", lists::Separator::Tab},
        {"\"Weiß; Jürgen\",x\n\"Lee; Ann\",y\n", lists::Separator::Comma},
        {"Ann\nBob\n", lists::Separator::Comma},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lists::GuessSeparator(QString::fromUtf8(c.text)), c.separator);
    }
}

// ---- The guess of the name columns --------------------------------------------------------------

TEST(GuessNameColumns, FindsTheNameColumnsOfAHeaderInEveryLanguageOfTheProgram) {
    struct Case {
        const char* language;
        QStringList header;
        std::vector<int> columns;
    };
    // The expected columns put the given-name column first, except in the cases marked family name
    // first, where the family-name column leads, as in Japanese {1, 0} for 姓 at index 1.
    const Case cases[] = {
        {"English", Strings({"Order #", "First Name", "Last Name", "Email"}), {1, 2}},
        {"English, one column", Strings({"Timestamp", "Full Name", "Email"}), {1}},
        {"English, prefixed", Strings({"Attendee #", "Attendee First Name", "Attendee Surname"}), {1, 2}},
        {"German", Strings({"Nr.", "Nachname", "Vorname", "E-Mail"}), {2, 1}},
        {"French", Strings({"Nom", "Prénom", "Courriel"}), {1, 0}},
        {"French, one column", Strings({"Date", "Nom", "Téléphone"}), {1}},
        {"Spanish", Strings({"Nombre", "Apellidos", "Correo"}), {0, 1}},
        {"Spanish, one column", Strings({"Nombre completo", "Mesa"}), {0}},
        {"Italian", Strings({"Cognome", "Nome", "Email"}), {1, 0}},
        {"Dutch", Strings({"Voornaam", "Achternaam"}), {0, 1}},
        {"Polish", Strings({"Imię", "Nazwisko", "E-mail"}), {0, 1}},
        {"Polish, one column", Strings({"Lp.", "Imię i nazwisko"}), {1}},
        {"Portuguese (Brazil)", Strings({"Nome", "Sobrenome", "E-mail"}), {0, 1}},
        {"Swedish", Strings({"Förnamn", "Efternamn"}), {0, 1}},
        {"Czech", Strings({"Jméno", "Příjmení"}), {0, 1}},
        {"Turkish", Strings({"Ad", "Soyad", "E-posta"}), {0, 1}},
        {"Turkish, one column", Strings({"Sıra", "Adı Soyadı"}), {1}},
        {"Japanese: the family name first", Strings({"名", "姓", "メール"}), {1, 0}},
        {"Japanese, one column", Strings({"番号", "氏名"}), {1}},
        {"Chinese, one column", Strings({"序号", "姓名", "电话"}), {1}},
        {"Chinese: the family name first", Strings({"姓", "名"}), {0, 1}},
        {"a guest, an attendee or a participant", Strings({"Ticket", "Participant"}), {1}},
        {"no name in the header: the first column of text", Strings({"Ticket", "Email", "Who"}), {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        lists::Sheet sheet;
        // The header becomes the sheet's first row.
        sheet.rows.push_back(lists::Row(c.header.begin(), c.header.end()));
        lists::Row row;
        // The data row has a number under the first column and text under every other, so only the
        // first row reads as words over values.
        for (int i = 0; i < c.header.size(); ++i) row.push_back(i == 0 ? QStringLiteral("12") : QStringLiteral("Ann"));
        sheet.rows.push_back(row);
        // The no-name case gets a number, an address and a name, so the first column of plain text
        // is column 2, under Who.
        if (QString(c.language).startsWith(QLatin1String("no name")))
            sheet.rows.back() = {QStringLiteral("12"), QStringLiteral("a@example.org"), QStringLiteral("Ann")};
        // header must come out true for every case, whatever the language.
        const lists::NameColumns guess = lists::GuessNameColumns(sheet);
        EXPECT_TRUE(guess.header);
        EXPECT_EQ(guess.columns, c.columns);
    }
}

TEST(GuessNameColumns, AListWithoutAHeaderTakesItsFirstColumnOfTextFromTheFirstRow) {
    lists::Sheet sheet;
    sheet.rows = {{QStringLiteral("1001"), QStringLiteral("ann@example.org"), QStringLiteral("Ann Lee")},
                  {QStringLiteral("1002"), QStringLiteral("bob@example.org"), QStringLiteral("Bob Roe")}};
    const lists::NameColumns guess = lists::GuessNameColumns(sheet);
    EXPECT_FALSE(guess.header);
    // With no header row the guess passes over the number and the address and takes column 2, and
    // both rows, the first included, give names.
    EXPECT_EQ(guess.columns, std::vector<int>{2});
    EXPECT_EQ(lists::NamesFrom(sheet, guess).names, Strings({"Ann Lee", "Bob Roe"}));
}

// Neither word is in the name headers tested above; the row still counts as a header because it
// stands over a column of addresses.
TEST(GuessNameColumns, AWordOverAColumnOfNumbersOrAddressesIsAHeader) {
    lists::Sheet sheet;
    sheet.rows = {{QStringLiteral("Wer"), QStringLiteral("Kontakt")},
                  {QStringLiteral("Ann Lee"), QStringLiteral("ann@example.org")},
                  {QStringLiteral("Bob Roe"), QStringLiteral("bob@example.org")}};
    EXPECT_TRUE(lists::GuessNameColumns(sheet).header);
}

TEST(RepeatedNames, TheSamePersonIsTheSameLettersWhateverTheCaseAndSpacingWithAccentsKept) {
    // Ann  Lee, ann lee and ANN LEE differ only in case and spacing, so they count as one person
    // met three times, reported in the first spelling with the double space made single. René and
    // Rene stay two people, so there is one repeated entry.
    const lists::ImportedNames imported = lists::NamesFrom(lists::Sheet{QString(),
                                                                        {{QStringLiteral("Ann  Lee")},
                                                                         {QStringLiteral("ann lee")},
                                                                         {QStringLiteral("René")},
                                                                         {QStringLiteral("Rene")},
                                                                         {QStringLiteral("ANN LEE")},
                                                                         {QStringLiteral("Bob")}}},
                                                           lists::NameColumns{false, {0}});
    ASSERT_EQ(imported.repeated.size(), 1u);
    EXPECT_EQ(imported.repeated[0].first, QStringLiteral("Ann Lee"));
    EXPECT_EQ(imported.repeated[0].second, 3);
}

// ---- Broken and hostile files -----------------------------------------------------------------------

struct HostileCase {
    // The case's description, used in the trace.
    const char* file;
    const char* name;
    // Built only when the case runs, so each large or broken file exists only during its own pass
    // of the loop.
    std::function<QByteArray()> bytes;
    const char* message;  // a part of the message the operator reads
};

std::vector<HostileCase> HostileCases() {
    // Captured by copy in the lambdas below, because it goes out of scope when HostileCases
    // returns.
    const XlsxSheet sheet{QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>"};
    // left(300) keeps only the first 300 bytes, losing the end of the ZIP where its central
    // directory lies.
    return {
        {"a truncated ZIP", "cut.xlsx", [=] { return Zipped(XlsxParts({sheet}, {"<t>Ann</t>"})).left(300); },
         "not a complete workbook"},
        {"a ZIP bomb: a part that unpacks to far more than it takes", "bomb.xlsx",
         [=] {
             testing_support::Parts parts = XlsxParts({sheet}, {"<t>Ann</t>"});
             // parts.back() is the last sheet part, since XlsxParts puts the package parts first.
             // The 40 MiB of spaces deflate to a small fraction of that, which is the ratio the
             // reader must catch.
             parts.back().second += QByteArray(40 * 1024 * 1024, ' ');
             return Zipped(parts);
         },
         "unpacks to more than"},
        {"a sheet that names a missing part", "missing.xlsx",
         [=] {
             testing_support::Parts parts = XlsxParts({sheet}, {"<t>Ann</t>"});
             // Removes xl/worksheets/sheet1.xml, the only part whose name holds sheet1, while the
             // workbook and its relationships still point to it.
             std::erase_if(parts, [](const auto& part) { return part.first.contains(QLatin1String("sheet1")); });
             return Zipped(parts);
         },
         "names a part it does not hold"},
        {"a shared-string index out of range", "index.xlsx",
         [] {
             // A1 asks for shared string 7, while the table holds only one, at index 0.
             return Zipped(XlsxParts({{QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"}},
                                     {"<t>Ann</t>"}));
         },
         "names a shared text"},
        {"an unterminated quote", "open.csv", [] { return QByteArray("Name,Table\n\"Ann Lee,4\nBob Roe,7\n"); },
         "never closed"},
        {"broken XML", "broken.ods", [] { return Zipped(OdsParts("<table:table table:name=\"S\"><table:table-row>")); },
         "not well-formed XML"},
        {"an ODS locked with a password", "locked.ods", [] { return Zipped(OdsParts(QByteArray(), true)); },
         "protected by a password"},
        {"an old Excel workbook", "old.xls",
         [] { return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(512, '\0'); },
         "save it as .xlsx, .ods or .csv"},
        {"an Office workbook locked with a password", "locked.xlsx",
         [] {
             // These are the same leading bytes as the old workbook above, followed by letters
             // each followed by a zero byte. The length 28 is given so that QByteArray keeps the
             // bytes after the first zero instead of stopping there.
             return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(64, '\0') +
                    QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
         },
         "protected by a password"},
        {"a value repeated across every column of a thousand rows", "wide.ods",
         [] {
             // 1000 rows of 16384 repeated cells each make 16,384,000 cells from one short
             // declaration.
             return Zipped(
                 OdsParts("<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\""
                          "1000\"><table:table-cell table:number-columns-repeated=\"16384\" "
                          "office:value-type=\"string\"><text:p>Ann</text:p></table:table-cell>"
                          "</table:table-row></table:table>"));
         },
         "more cells than a list of names could"},
        {"a cell at the last column of every row", "far.xlsx",
         [] {
             QByteArray rows;
             for (int r = 1; r <= 700; ++r)
                 rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) +
                         "\"><v>1</v></c></row>";
             // Each of the 700 rows has one cell in column XFD, the 16384th, so the rows reach
             // across 700 × 16384 = 11,468,800 cells.
             return Zipped(XlsxParts({{QStringLiteral("S"), rows}}, {}));
         },
         "more cells than a list of names could"},
        {"more rows of names than a draw takes", "huge.ods",
         [] {
             // 1,000,001 repeated rows, one past the 1,000,000 the message names.
             return Zipped(
                 OdsParts("<table:table table:name=\"S\"><table:table-row table:number-rows-repeated=\""
                          "1000001\"><table:table-cell office:value-type=\"string\"><text:p>Ann</text:p>"
                          "</table:table-cell></table:table-row></table:table>"));
         },
         "more than 1,000,000 rows"},
    };
}

// A file passes only by throwing toolkit::FileError; reading without a throw is a failure, and any
// other exception escapes and fails the test.
TEST(ListFile, ABrokenOrHostileFileIsRefusedWithAMessageThatSaysWhy) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.file);
        const ListFileOnDisk file(QString::fromUtf8(c.name), c.bytes());
        try {
            const ListSource source = lists::ReadListFile(file.Path());
            // Names are taken too, so a fault is caught whether the reader finds it while reading
            // the file or while taking names from it.
            lists::NamesOf(source, lists::GuessChoice(source));
            ADD_FAILURE() << "read without a word";
        } catch (const toolkit::FileError& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.message))) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.name))) << "the message names the file";
        }
    }
}

// ---- A choice as the record of a draw keeps it ------------------------------------------------------

TEST(ImportChoice, ComesBackFromTheRecordAsItWasMade) {
    ImportChoice choice;
    choice.sheet = QStringLiteral("Gäste");
    choice.columns = {true, {2, 1}};
    choice.separator = lists::Separator::Semicolon;
    const QJsonObject json = lists::ChoiceToJson(choice, ListFormat::SeparatedValues);
    // The 0-based columns 2 and 1 are written as 3 and 2.
    EXPECT_EQ(json.value(QStringLiteral("columns")).toArray(), (QJsonArray{3, 2})) << "columns counted from 1";
    EXPECT_EQ(json.value(QStringLiteral("separator")).toString(), QStringLiteral(";"));
    EXPECT_EQ(lists::ChoiceFromJson(json), choice);
    // A column 0 cannot come from a count that starts at 1, so that record reads back as a false
    // value.
    EXPECT_FALSE(lists::ChoiceFromJson(QJsonObject{{QStringLiteral("columns"), QJsonArray{0}}}));
    // Only separated values carry a separator; an XLSX choice writes none.
    EXPECT_FALSE(lists::ChoiceToJson(choice, ListFormat::Xlsx).contains(QStringLiteral("separator")));
}

}  // namespace

namespace {

// ---- A workbook written by a real writer ---------------------------------------------------------

TEST(ListFile, AWorkbookWrittenByOpenpyxlReadsAsItsAuthorSeesIt) {
    // openpyxl writes XLSX as the office suites' own exports do: shared strings, styled dates,
    // two sheets. Made here, so the test holds no binary file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("guests.xlsx"));
    // Debian's own Python, where scripts/setup puts openpyxl, whatever else is first on the path.
    const QString interpreter = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                  : QStringLiteral("python3");
    QProcess python;
    // The script gets the output path as sys.argv[1], after -c and the script text. It fills a
    // notes sheet first and an Attendees sheet whose 1003 row holds only its ticket.
    python.start(interpreter, {QStringLiteral("-c"), QStringLiteral(R"(
import datetime, sys
import openpyxl
book = openpyxl.Workbook()
book.active.title = "Notes"
book.active["A1"] = "See the second sheet"
sheet = book.create_sheet("Attendees")
sheet.append(["Ticket", "Nachname", "Vorname", "Gekauft", "Betrag"])
sheet.append([1001, "Weiß", "Jürgen", datetime.date(2026, 11, 2), 12.5])
sheet.append([1002, "Øvergaard", "Gunnar", datetime.date(2026, 11, 3), 8])
sheet.append([1003, None, None, None, None])
sheet.append([1004, "李", "小龙", datetime.date(2026, 11, 4), 0])
book.save(sys.argv[1])
)"),
                               path});
    // 60000 ms is one minute. If no interpreter or no openpyxl is found, or the script fails, the
    // test is skipped with Python's error output instead of failing.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        GTEST_SKIP() << "python3 with openpyxl is not here: " << python.readAllStandardError().toStdString();

    const ListSource source = lists::ReadListFile(path);
    ASSERT_EQ(source.book.sheets.size(), 2u);
    const ImportChoice choice = lists::GuessChoice(source, QStringLiteral("Attendees"));
    // Vorname is column 2 and Nachname column 1, so the guess puts 2 first.
    EXPECT_EQ(choice.columns, (lists::NameColumns{true, {2, 1}}));
    const lists::ImportedNames imported = lists::NamesOf(source, choice);
    // The Chinese row follows the same column order, given-name column first, as the header chose.
    EXPECT_EQ(imported.names, Strings({"Jürgen Weiß", "Gunnar Øvergaard", "小龙 李"}));
    // Row 1003 holds only its ticket number and is the one empty row.
    EXPECT_EQ(imported.emptyRows, 1);
    // Row index 1 is the first data row: the ticket as an integer, the date in year-month-day
    // form, and 12.5 as written.
    EXPECT_EQ(source.book.sheets[1].rows[1], (lists::Row{"1001", "Weiß", "Jürgen", "2026-11-02", "12.5"}));
}

}  // namespace
