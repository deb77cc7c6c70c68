/*
 * Tests the draw record, a file of one JSON line per draw that DrawRecord appends to and reads
 * back, along with the free functions that turn a DrawEntry into a line and back, into CSV and
 * into past winners. Sample builds one entry whose fields each stress a round trip, and ExpectSame
 * compares two entries field by field. Line tests encode and decode without a file. File tests
 * write into a temporary folder, sometimes tearing or corrupting the file by hand, and then check
 * what Read, Append, Clear and NextLineNumber make of it.
 */
#include "evening/DrawRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <optional>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <vector>

namespace {

using evening::DrawEnding;
using evening::DrawEntry;
using evening::DrawRecord;

// Sets every field to something a careless encoding would lose: a +01:00 offset and milliseconds
// in the time, a comma in the list path, quotes and a curly apostrophe in a name. The winner is
// the fourth of the five players and is set only for a Won ending, so other endings come back with
// an empty winner.
DrawEntry Sample(const QString& winner = QStringLiteral("Zoë Ångström"), DrawEnding ending = DrawEnding::Won) {
    DrawEntry entry;
    entry.time = QDateTime(QDate(2026, 12, 15), QTime(19, 30, 5, 250), QTimeZone(3600));
    entry.listFile = QStringLiteral("/home/op/guests, 2026.txt");
    // The hash is of fixed text rather than of the file named in listFile, which need not exist
    // for a line to round-trip.
    entry.listSha256 = evening::HashListText(QStringLiteral("Ann\nBob"));
    entry.listLines = 42;
    // The largest seed: a JSON number would round it.
    entry.seed = std::numeric_limits<std::uint64_t>::max();
    entry.excludePastWinners = true;
    // The first name carries a comma and double quotes for the CSV quoting test, the next two use
    // Chinese and Arabic script, and the winner sits fourth, in slot 4 counted from 1.
    entry.players = {QStringLiteral("O\u2019Brien, \"Sinéad\""), QStringLiteral("李小龍"), QStringLiteral("عمر"),
                     winner, QStringLiteral("Ed")};
    entry.ending = ending;
    if (ending == DrawEnding::Won) entry.winner = winner;
    // Slots are numbered from 1. This sinks four of the five and leaves out slot 4, the winner's;
    // the CSV test reads these numbers back as names in this order.
    entry.sunkOrder = {5, 1, 3, 2};
    return entry;
}

// Compares field by field rather than with one operator, so a failure names the field that did not
// survive; the line number is not among them, and the tests that care check it themselves.
void ExpectSame(const DrawEntry& a, const DrawEntry& b) {
    EXPECT_EQ(a.time, b.time);
    // QDateTime equality compares only the instant, so 19:30 at +01:00 equals 18:30 UTC; this
    // check is what catches a time read back in another offset.
    EXPECT_EQ(a.time.offsetFromUtc(), b.time.offsetFromUtc());
    EXPECT_EQ(a.listFile, b.listFile);
    EXPECT_EQ(a.listSha256, b.listSha256);
    EXPECT_EQ(a.listLines, b.listLines);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.excludePastWinners, b.excludePastWinners);
    EXPECT_EQ(a.players, b.players);
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.winner, b.winner);
    // As vectors: Qt compares two empty lists with a null pointer handed to memcmp, which the
    // undefined-behaviour sanitizer stops at.
    EXPECT_EQ(std::vector<int>(a.sunkOrder.begin(), a.sunkOrder.end()),
              std::vector<int>(b.sunkOrder.begin(), b.sunkOrder.end()));
    EXPECT_EQ(a.rule, b.rule);
    EXPECT_EQ(a.listNames, b.listNames);
    EXPECT_EQ(a.import, b.import);
    EXPECT_EQ(a.prize, b.prize);
    EXPECT_EQ(a.quick, b.quick);
    EXPECT_EQ(a.place, b.place);
}

// Returns an empty array when the file cannot be opened, so to the caller a missing file and an
// empty one look alike.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each ending is encoded and decoded with no file involved; for every ending but Won, Sample
// leaves the winner empty, so this also checks that an empty winner comes back empty.
TEST(DrawRecordLine, EveryEndingComesBackAsItWasWritten) {
    for (const DrawEnding ending : {DrawEnding::Won, DrawEnding::Cancelled, DrawEnding::Redrawn, DrawEnding::Stopped,
                                    DrawEnding::Restarted, DrawEnding::Closed}) {
        SCOPED_TRACE(evening::EndingName(ending).toStdString());
        const DrawEntry entry = Sample(QStringLiteral("Zoë Ångström"), ending);
        const QByteArray line = evening::EntryToJsonLine(entry);
        EXPECT_TRUE(line.endsWith('\n'));
        // One line break, and only at its end: the file tests count draws by counting newlines in
        // the record.
        EXPECT_EQ(line.count('\n'), 1) << "one draw, one line";
        const std::optional<DrawEntry> read = evening::EntryFromJsonLine(line);
        ASSERT_TRUE(read.has_value());
        ExpectSame(*read, entry);
    }
}

// Each case breaks a good line in one way, and each must decode to nothing rather than to a
// partial entry. In the four-players case, removing "Ed" leaves ",]", which the second replace
// turns into "]", so the JSON stays valid and only the count is wrong. The seed is written as a
// decimal string, so "many" keeps its type but not its meaning. Slot 6 is out of range for five
// players.
TEST(DrawRecordLine, WhatIsNotADrawIsNotReadAsOne) {
    const QByteArray good = evening::EntryToJsonLine(Sample());
    const struct {
        const char* what;
        QByteArray line;
    } cases[] = {
        {"torn", good.left(good.size() / 2)},
        {"empty object", "{}"},
        {"not JSON", "Ann won"},
        {"four players", QByteArray(good).replace("\"Ed\"", "").replace(",]", "]")},
        {"unknown ending", QByteArray(good).replace("\"won\"", "\"lost\"")},
        {"seed not a number", QByteArray(good).replace("18446744073709551615", "many")},
        {"slot out of range", QByteArray(good).replace("[5,1,3,2]", "[6]")},
    };
    for (const auto& c : cases) EXPECT_FALSE(evening::EntryFromJsonLine(c.line).has_value()) << c.what;
}

TEST(DrawRecordFile, AppendsOneLinePerDrawAndReadsThemBackInOrder) {
    QTemporaryDir dir;
    // The folder is made on the first draw, as the user's data folder may not exist yet.
    const DrawRecord record(dir.filePath(QStringLiteral("data/draws.jsonl")));
    EXPECT_TRUE(record.Read().entries.empty());
    EXPECT_TRUE(record.Read().error.isEmpty()) << "no record yet is an empty one";
    // Append returns an empty string on success and a message otherwise; ASSERT stops the test,
    // because the counts that follow would mean nothing after a failed write.
    ASSERT_EQ(record.Append(Sample(QStringLiteral("First"))), QString());
    ASSERT_EQ(record.Append(Sample(QStringLiteral("Second"))), QString());
    const DrawRecord::Contents contents = record.Read();
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[0].winner, QStringLiteral("First"));
    EXPECT_EQ(contents.entries[1].winner, QStringLiteral("Second"));
    EXPECT_EQ(contents.skippedLines, 0);
    // Two draws make exactly two newlines, with no header and no blank separator.
    EXPECT_EQ(FileBytes(record.Path()).count('\n'), 2);
}

TEST(DrawRecordFile, ATornLastLineIsSkippedAndTheNextDrawStartsALineOfItsOwn) {
    QTemporaryDir dir;
    const DrawRecord record(dir.filePath(QStringLiteral("draws.jsonl")));
    ASSERT_EQ(record.Append(Sample(QStringLiteral("Before the cut"))), QString());
    {
        // Power went while the second line was being written.
        QFile file(record.Path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        const QByteArray line = evening::EntryToJsonLine(Sample(QStringLiteral("Torn")));
        // A third of a line with no newline, so the file now ends in the middle of an object.
        file.write(line.left(line.size() / 3));
    }
    DrawRecord::Contents contents = record.Read();
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.entries[0].winner, QStringLiteral("Before the cut"));
    // Read drops the fragment and counts it instead of failing the whole record.
    EXPECT_EQ(contents.skippedLines, 1);

    // Had Append written straight after the fragment, the new JSON would have joined it on one
    // line and been lost as well; getting two entries back shows the new draw begins a line of its
    // own, while the fragment stays in the file and is still counted once.
    ASSERT_EQ(record.Append(Sample(QStringLiteral("After the cut"))), QString());
    contents = record.Read();
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1].winner, QStringLiteral("After the cut"));
    EXPECT_EQ(contents.skippedLines, 1);
}

TEST(DrawRecordFile, ARecordThatCannotBeWrittenSaysWhyAndLeavesNothingBehind) {
    QTemporaryDir dir;
    // A file stands where the record's folder should be: no write can succeed, even as root.
    const QString notAFolder = dir.filePath(QStringLiteral("data"));
    {
        QFile file(notAFolder);
        // An empty regular file named data now stands where the record's parent folder would have
        // to be created.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const DrawRecord record(notAFolder + QStringLiteral("/draws.jsonl"));
    EXPECT_FALSE(record.Append(Sample()).isEmpty());
    // Neither a record file nor anything inside the blocking file is left behind: its size stays
    // 0.
    EXPECT_FALSE(QFile::exists(record.Path()));
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);
    EXPECT_TRUE(record.Read().entries.empty());
}

TEST(DrawRecordFile, ClearingKeepsTheOldRecordAsABackupBesideIt) {
    QTemporaryDir dir;
    const DrawRecord record(dir.filePath(QStringLiteral("draws.jsonl")));
    ASSERT_EQ(record.Append(Sample()), QString());
    const QByteArray before = FileBytes(record.Path());
    QString backup;
    // Clear returns an empty string on success and reports the backup's path through the pointer.
    ASSERT_EQ(record.Clear(&backup), QString());
    EXPECT_TRUE(record.Read().entries.empty());
    // The backup lies in the same folder as the record, compared by absolute folder path.
    EXPECT_EQ(QFileInfo(backup).absolutePath(), QFileInfo(record.Path()).absolutePath());
    // The backup holds the old record's bytes unchanged, not a re-encoding of its entries.
    EXPECT_EQ(FileBytes(backup), before);

    // Twice in the same second: the first backup is not overwritten.
    ASSERT_EQ(record.Append(Sample()), QString());
    QString second;
    ASSERT_EQ(record.Clear(&second), QString());
    EXPECT_NE(second, backup);
    // The first backup's bytes are read again after the second Clear to show it was not touched.
    EXPECT_EQ(FileBytes(backup), before);
    EXPECT_TRUE(QFile::exists(second));
}

TEST(DrawRecordCsv, NamesWithCommasQuotesAndAnyScriptSurviveASpreadsheet) {
    const QByteArray csv = evening::DrawsToCsv({Sample()});
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "a spreadsheet needs the mark to read UTF-8";
    // mid(3) drops the three-byte mark before decoding, and rows are split on CRLF.
    const QString text = QString::fromUtf8(csv.mid(3));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The CRLF after the last row leaves an empty piece at the end of the split, so three pieces
    // mean a header, one row and nothing more.
    ASSERT_EQ(lines.size(), 3) << "header, one draw, and the last line end";
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Time,Name list,")));
    // A field containing a comma is wrapped in double quotes, and a quote inside it is doubled, as
    // the O’Brien name shows next.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"/home/op/guests, 2026.txt\"")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"O\u2019Brien, \"\"Sinéad\"\"\"")));
    // The seed appears as its full 64-bit decimal digits, not in a rounded floating form.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("18446744073709551615")));
    // Sunk in order 5, 1, 3, 2, by name.
    EXPECT_TRUE(
        lines[1].endsWith(QStringLiteral(",won,Zoë Ångström,\"Ed; O\u2019Brien, \"\"Sinéad\"\"; عمر; 李小龍\"")))
        << lines[1].toStdString();
}

// PastWinners keeps the names of Won entries in record order, as written; PersonKey folds case and
// spacing so lookups still match. " ann  LEE " matches "Ann Lee" once the outer spaces are
// trimmed, the double space is collapsed and case is ignored. "Ann" and "Ann Leeds" do not match,
// because keys compare whole names, not prefixes.
TEST(PastWinners, TheSamePersonIsKnownWhateverTheCaseAndSpacing) {
    std::vector<DrawEntry> entries{Sample(QStringLiteral("Ann Lee")),
                                   Sample(QStringLiteral("Zoë"), DrawEnding::Stopped),
                                   Sample(QStringLiteral("Émile  Zola"))};
    const QStringList winners = evening::PastWinners(entries);
    // "Émile  Zola" keeps its double space here, so PastWinners returns names as they were
    // written; only PersonKey folds them.
    EXPECT_EQ(winners, (QStringList{QStringLiteral("Ann Lee"), QStringLiteral("Émile  Zola")}));
    const struct {
        const char* name;
        bool won;
    } cases[] = {
        {"Ann Lee", true}, {" ann  LEE ", true}, {"émile zola", true},
        {"Ann", false},    {"Ann Leeds", false}, {"Zoë", false},  // a stopped draw wins nobody
    };
    QStringList keys;
    for (const QString& winner : winners) keys << evening::PersonKey(winner);
    for (const auto& c : cases)
        EXPECT_EQ(keys.contains(evening::PersonKey(QString::fromUtf8(c.name))), c.won) << c.name;
}

// The rule decides which count is written. A Names draw writes "rule":2 and its names count, with
// no "lines" key. A Lines draw writes no "rule" key, only "lines", in the shape every line had
// before rules existed.
TEST(DrawRecordLine, EachDrawKeepsTheRuleItWasDrawnByAndWhatItCounted) {
    struct Case {
        const char* draw;
        evening::DrawRule rule;
        const char* has;
        const char* hasNot;
    };
    const Case cases[] = {
        {"by names: the rule and the names it drew from", evening::DrawRule::Names, "\"rule\":2", "\"lines\""},
        {"by lines: written as every draw was before rules, readable by any version", evening::DrawRule::Lines,
         "\"lines\":42", "\"rule\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        DrawEntry entry = Sample();
        entry.rule = c.rule;
        // Only the count the rule uses is set, and the other is zero, so a key left out reads back
        // as zero and the round trip still matches.
        entry.listNames = c.rule == evening::DrawRule::Names ? 17 : 0;
        entry.listLines = c.rule == evening::DrawRule::Lines ? 42 : 0;
        const QByteArray line = evening::EntryToJsonLine(entry);
        EXPECT_TRUE(line.contains(c.has)) << line.toStdString();
        EXPECT_FALSE(line.contains(c.hasNot)) << line.toStdString();
        const std::optional<DrawEntry> read = evening::EntryFromJsonLine(line);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->rule, c.rule);
        EXPECT_EQ(read->listNames, entry.listNames);
        EXPECT_EQ(read->listLines, entry.listLines);
    }
}

TEST(DrawRecordLine, ALineWrittenBeforeRulesWasDrawnByLines) {
    // As the program wrote every draw before it drew by names.
    const QByteArray old =
        R"({"time":"2026-12-01T20:15:00.000+01:00","list":"/home/op/guests.txt","sha256":"ab","lines":31,)"
        R"("seed":"77","excludePastWinners":false,"players":["Ann","Bob","Cy","Di","Ed"],"ending":"won",)"
        R"("winner":"Cy","sunk":[1,2,4,5]})";
    // With no "rule" key the reader takes Lines, keeps "lines" as listLines, and leaves listNames
    // at 0.
    const std::optional<DrawEntry> read = evening::EntryFromJsonLine(old);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rule, evening::DrawRule::Lines);
    EXPECT_EQ(read->listLines, 31);
    EXPECT_EQ(read->listNames, 0);
}

TEST(DrawRecordCsv, ADrawCountsWhatItDrewFromInItsOwnColumn) {
    DrawEntry byNames = Sample();
    byNames.rule = evening::DrawRule::Names;
    byNames.listNames = 17;
    const QStringList lines =
        QString::fromUtf8(evening::DrawsToCsv({Sample(), byNames}).mid(3)).split(QStringLiteral("\r\n"));
    // Four pieces: the header, two rows, and the empty piece after the last CRLF.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Time,Name list,Lines,Names,List SHA-256,")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("2026.txt\",42,,"))) << lines[1].toStdString();
    // byNames still carries listLines 42 from Sample, yet its Lines cell is empty, so the column a
    // draw fills follows its rule, not which count is non-zero.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("2026.txt\",,17,"))) << lines[2].toStdString();
}

// Formula guarding and quoting combine. A leading =, +, - or @ gets an apostrophe so a spreadsheet
// shows text instead of evaluating it; a sign further in is left alone. A field holding a comma, a
// quote or a line break is then wrapped in quotes, with inner quotes doubled. The HYPERLINK case
// needs both: the apostrophe goes inside the surrounding quotes. An empty field stays empty,
// without quotes.
TEST(DrawRecordCsv, AFieldIsQuotedWhenItMustBeAndAFormulaStaysText) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"Ann Lee", "Ann Lee"},
        {"Ann-Marie", "Ann-Marie"},  // a sign inside a name is only a name
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+44 20 7946 0000", "'+44 20 7946 0000"},
        {"-Ann", "'-Ann"},
        {"@home", "'@home"},
        {"Smith, Jo", "\"Smith, Jo\""},
        {"Jo \"JJ\" Lee", "\"Jo \"\"JJ\"\" Lee\""},
        {"Ann\nLee", "\"Ann\nLee\""},
        {"Ann\r\nLee", "\"Ann\r\nLee\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evening::CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
}

TEST(DrawRecordLine, QuickAndAbsentDrawsComeBackWithEveryField) {
    DrawEntry absent = Sample(QStringLiteral("Zoë Ångström"), DrawEnding::Absent);
    // An absent draw still names who was picked; Sample sets a winner only for Won, so it is set
    // here by hand.
    absent.winner = QStringLiteral("Zoë Ångström");
    absent.prize = QStringLiteral("Hamper, large");
    absent.rule = evening::DrawRule::Names;
    absent.listLines = 0;
    absent.listNames = 17;
    // import holds free-form JSON, which must come back as an equal object.
    absent.import = QJsonObject{{QStringLiteral("sheet"), QStringLiteral("Guests")}};

    DrawEntry quick = Sample(QStringLiteral("李小龍"));
    // A quick pick has no battle, so it has no five players and no sunk order.
    quick.players.clear();
    quick.sunkOrder.clear();
    quick.quick = true;
    quick.place = 3;
    quick.prize = QStringLiteral("Voucher");
    // Copied after the quick fields are set, so it differs from quick only in its ending and
    // place.
    DrawEntry quickAbsent = quick;
    quickAbsent.ending = DrawEnding::Absent;
    quickAbsent.place = 2;

    const struct {
        const char* what;
        DrawEntry entry;
    } cases[] = {{"absent from a battle", absent}, {"quick, won", quick}, {"quick, not there", quickAbsent}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray line = evening::EntryToJsonLine(c.entry);
        if (c.entry.quick) {
            EXPECT_FALSE(line.contains("\"players\"")) << "an older reader must skip it, not misread it";
        }
        const std::optional<DrawEntry> read = evening::EntryFromJsonLine(line);
        ASSERT_TRUE(read.has_value()) << line.toStdString();
        ExpectSame(*read, c.entry);
        // A line number comes only from an entry's position within a file that Read walks through;
        // a line decoded on its own gets 0.
        EXPECT_EQ(read->line, 0) << "a line alone has no place in a record";
    }
}

TEST(DrawRecordFile, ALineThatCannotBeReadIsSkippedButKeepsItsNumber) {
    QTemporaryDir dir;
    const DrawRecord record(dir.filePath(QStringLiteral("draws.jsonl")));
    DrawEntry quick = Sample(QStringLiteral("Fifth"));
    quick.players.clear();
    quick.sunkOrder.clear();
    quick.quick = true;
    quick.place = 1;
    const QByteArray torn = evening::EntryToJsonLine(Sample(QStringLiteral("Torn")));
    // As a later version might write a draw: an ending this one does not know.
    const QByteArray later = QByteArray(evening::EntryToJsonLine(Sample(QStringLiteral("Later"))))
                                 .replace("\"ending\":\"won\"", "\"ending\":\"postponed\"");
    {
        QFile file(record.Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(evening::EntryToJsonLine(Sample(QStringLiteral("First"))));
        file.write(torn.left(torn.size() / 2) + '\n');
        file.write(evening::EntryToJsonLine(Sample(QStringLiteral("Third"))));
        file.write(later);
        file.write(evening::EntryToJsonLine(quick));
    }

    const DrawRecord::Contents contents = record.Read();
    EXPECT_EQ(contents.skippedLines, 2);
    ASSERT_EQ(contents.entries.size(), 3u);
    const struct {
        const char* winner;
        int line;
    } expected[] = {{"First", 1}, {"Third", 3}, {"Fifth", 5}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(contents.entries[i].winner, QString::fromUtf8(expected[i].winner));
        EXPECT_EQ(contents.entries[i].line, expected[i].line) << expected[i].winner;
    }
}

// Each case prepares the file differently: absent, empty, after a blank line, after a torn line
// without a newline, or after a line this version cannot read. In each, the forecast must count
// lines the same way Append places the new draw and Read numbers it.
TEST(DrawRecordFile, TheNumberForetoldForTheNextDrawIsTheLineItIsWrittenOn) {
    const QByteArray whole = evening::EntryToJsonLine(Sample(QStringLiteral("Before")));
    const struct {
        const char* what;
        std::optional<QByteArray> before;  ///< the record's bytes; none: no record yet
    } cases[] = {
        {"no record yet", std::nullopt},
        {"an empty record", QByteArray()},
        {"one draw", whole},
        {"a blank line among the draws", whole + "\n" + whole},
        {"a torn last line", whole + whole.left(whole.size() / 2)},
        {"a line of a later version", whole + "{\"ending\":\"postponed\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const DrawRecord record(dir.filePath(QStringLiteral("draws.jsonl")));
        // A case with no bytes leaves the file uncreated, which differs from "an empty record",
        // where the file exists with nothing in it.
        if (c.before) {
            QFile file(record.Path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.before);
        }
        // Asked before the append, so the forecast must predict the number Read later gives the
        // appended line.
        const std::optional<int> foretold = record.NextLineNumber();
        ASSERT_TRUE(foretold);
        ASSERT_EQ(record.Append(Sample(QStringLiteral("Next"))), QString());
        const DrawRecord::Contents contents = record.Read();
        ASSERT_FALSE(contents.entries.empty());
        EXPECT_EQ(contents.entries.back().winner, QStringLiteral("Next"));
        EXPECT_EQ(contents.entries.back().line, *foretold);
        // After the append, the forecast moves on by exactly one.
        EXPECT_EQ(record.NextLineNumber(), *foretold + 1) << "and the one after it";
    }
}

}  // namespace
