// Tonight's rules with nothing of the screen: who may be drawn, how far each prize is drawn and
// which comes next, how a draw ends, the quick draw's picks, and records of every age.
#include "ScriptedRandom.h"
#include "evening/Evening.h"
#include "model/SeededRandom.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using evening::DrawEnding;
using evening::DrawEntry;
using evening::DrawRule;
using testing_support::ScriptedRandom;

// A finished Names-rule draw: four filler players and then the winner, with the winner set
// whatever the ending, so Absent and Cancelled entries also name someone. The time is simply now,
// because these tests look only at ending, winner and prize.
DrawEntry Ended(DrawEnding ending, const QString& winner, const QString& prize = {}) {
    DrawEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.rule = DrawRule::Names;
    entry.players = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), winner};
    entry.ending = ending;
    entry.winner = winner;
    entry.prize = prize;
    return entry;
}

// An Ended entry with its players cleared, quick set and a place given; it keeps Ended's Names
// rule.
DrawEntry QuickPick(DrawEnding ending, const QString& winner, const QString& prize, int place) {
    DrawEntry entry = Ended(ending, winner, prize);
    entry.players.clear();
    entry.quick = true;
    entry.place = place;
    return entry;
}

/** An evening whose record already holds `entries`. */
class EveningWithRecord : public testing::Test {
protected:
    // Writes the entries first and only then hands the record to the evening; the ASSERT stops a
    // test whose record could not be written.
    void Holding(const std::vector<DrawEntry>& entries) {
        ASSERT_TRUE(record.AppendAll(entries).isEmpty());
        tonight.SetRecord(&record);
    }

    // Members are built in declaration order and destroyed in reverse, so the folder outlives the
    // record, and the record outlives the evening that holds its address.
    QTemporaryDir folder;
    evening::DrawRecord record{folder.filePath(QStringLiteral("draws.jsonl"))};
    evening::Evening tonight;
};

// KeepEmptyParts keeps "Cy||Fay" as three entries with an empty one in the middle, which the Lines
// case needs.
QStringList Split(const char* names) { return QString::fromUtf8(names).split(QLatin1Char('|'), Qt::KeepEmptyParts); }

// The record holds: Ann and Dee won (Dee in a quick pick), Bob and Eve were absent (Eve in a quick
// pick), and Cy's draw was cancelled. Absent names are dropped in every case, winners only when
// exclusion is asked for, and a cancelled draw excludes no one, so Cy stays throughout.
TEST_F(EveningWithRecord, WhoMayBeDrawnLeavesOutTheAbsentAlwaysAndTheWinnersWhenAsked) {
    Holding({Ended(DrawEnding::Won, QStringLiteral("Ann")), Ended(DrawEnding::Absent, QStringLiteral("Bob")),
             Ended(DrawEnding::Cancelled, QStringLiteral("Cy")),
             QuickPick(DrawEnding::Won, QStringLiteral("Dee"), {}, 1),
             QuickPick(DrawEnding::Absent, QStringLiteral("Eve"), {}, 2)});
    struct Case {
        const char* what;
        const char* candidates;
        DrawRule rule;
        bool exclude;
        int needed;
        const char* eligible;  // "" when refused
        int names;
    };
    const Case cases[] = {
        {"winners stay in without the option", "Ann|Bob|Cy|Dee|Eve|Fay|Gus", DrawRule::Names, false, 5,
         "Ann|Cy|Dee|Fay|Gus", 5},
        {"winners out with it, quick ones too", "Ann|Bob|Cy|Dee|Eve|Fay|Gus|Hal|Ida", DrawRule::Names, true, 5,
         "Cy|Fay|Gus|Hal|Ida", 5},
        {"the same person in other case and spacing", " ann |BOB|Cy|Fay|Gus|Hal|Ida", DrawRule::Names, true, 5,
         "Cy|Fay|Gus|Hal|Ida", 5},
        {"too few once the absent are out", "Bob|Cy|Fay|Gus|Hal", DrawRule::Names, false, 5, "", 4},
        {"a quick draw needs only one", "Ann|Bob|Cy", DrawRule::Names, true, 1, "Cy", 1},
        // A draw by lines keeps its blank lines, which its pick reads, and counts a line of
        // spaces as its pick does: as a name.
        {"lines keep the blanks and count spaces", "Cy||Fay|   |Gus|Ann|Hal", DrawRule::Lines, true, 5,
         "Cy||Fay|   |Gus|Hal", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const evening::Eligibility result = tonight.Eligible(Split(c.candidates), c.rule, c.exclude, c.needed);
        // names counts the candidates left after filtering, even on a refusal: "too few" keeps Cy,
        // Fay, Gus and Hal, 4 against the 5 needed. In the Lines case only Ann goes; the empty
        // line stays in the list but is not counted, while the line of spaces is, giving Cy, Fay,
        // the spaces, Gus and Hal, 5.
        EXPECT_EQ(result.names, c.names);
        // An empty eligible string marks a refusal, and its message must give the absent as the
        // reason.
        if (*c.eligible == '\0') {
            EXPECT_FALSE(result.refusal.isEmpty());
            EXPECT_TRUE(result.refusal.contains(QStringLiteral("not here"))) << result.refusal.toStdString();
        } else {
            EXPECT_TRUE(result.refusal.isEmpty()) << result.refusal.toStdString();
            EXPECT_EQ(result.candidates, Split(c.eligible));
        }
    }
}

// A folder now stands at the record's path, so reading the record fails. With exclusion off the
// draw still goes ahead, even though the absent cannot be read either; only leaving winners out
// turns the read failure into a refusal.
TEST_F(EveningWithRecord, ARecordThatCannotBeReadRefusesOnlyADrawThatLeavesWinnersOut) {
    Holding({Ended(DrawEnding::Won, QStringLiteral("Ann"))});
    ASSERT_TRUE(QFile::remove(record.Path()));
    ASSERT_TRUE(QDir().mkpath(record.Path()));  // a folder where the record should be
    const QStringList five = Split("Ann|Bob|Cy|Dee|Eve");
    EXPECT_TRUE(tonight.Eligible(five, DrawRule::Names, false, 5).refusal.isEmpty());
    EXPECT_TRUE(tonight.Eligible(five, DrawRule::Names, true, 5).refusal.contains(QStringLiteral("cannot be read")));
}

// Prizes match by name, and the list has Mug twice: wins for a name fill its entries in list
// order, each up to its count. Only Won endings count, quick or not, and only for a prize on the
// list: Ann, Dee, Fay and Gus for Mug, and Cy for the basket. Bob and Eve were absent, the stopped
// draw has no winner, Hal won no prize, and Ida's prize is not listed.
TEST(PrizeProgress, CountsOnlyWinnersWhoWereThereAndFillsEqualNamesInOrder) {
    const evening::PrizeList prizes{{QStringLiteral("Mug"), 2},
                                    {QStringLiteral("Picnic basket"), 3},
                                    {QStringLiteral("Mug"), 1},
                                    {QStringLiteral("月饼礼盒"), 1}};
    const std::vector<DrawEntry> entries{
        Ended(DrawEnding::Won, QStringLiteral("Ann"), QStringLiteral("Mug")),
        Ended(DrawEnding::Absent, QStringLiteral("Bob"), QStringLiteral("Picnic basket")),
        Ended(DrawEnding::Won, QStringLiteral("Cy"), QStringLiteral("Picnic basket")),
        Ended(DrawEnding::Stopped, QString(), QStringLiteral("Picnic basket")),
        QuickPick(DrawEnding::Won, QStringLiteral("Dee"), QStringLiteral("Mug"), 1),
        QuickPick(DrawEnding::Absent, QStringLiteral("Eve"), QStringLiteral("Mug"), 2),
        QuickPick(DrawEnding::Won, QStringLiteral("Fay"), QStringLiteral("Mug"), 3),
        Ended(DrawEnding::Won, QStringLiteral("Gus"), QStringLiteral("Mug")),
        Ended(DrawEnding::Won, QStringLiteral("Hal")),  // a draw for no prize
        Ended(DrawEnding::Won, QStringLiteral("Ida"), QStringLiteral("Gone from the list")),
    };
    const std::vector<evening::PrizeStanding> progress = evening::PrizeProgress(prizes, entries);
    ASSERT_EQ(progress.size(), 4u);
    // Four mugs won: two fill the first, one the second, and the fourth shows on the last of the name.
    EXPECT_EQ(progress[0].drawn, 2);
    EXPECT_EQ(progress[1].drawn, 1);
    EXPECT_EQ(progress[1].Left(), 2);
    EXPECT_EQ(progress[2].drawn, 2);
    // The second Mug has a count of 1 but drawn 2, and Left reports 0, not -1.
    EXPECT_EQ(progress[2].Left(), 0);
    EXPECT_EQ(progress[3].drawn, 0);
}

// Entries 0 and 3 are full, and 1 and 2 each have two left. A chosen prize is kept only while it
// has some left, so 2 stays 2, while a full choice (0 or 3), an index out of range (7 or -1) or no
// choice falls back to the first with any left, 1. When nothing has any left, or the list is
// empty, there is no next prize.
TEST(NextPrize, TheChosenWhileItHasAnyLeftElseTheFirstWithAnyLeft) {
    const auto standing = [](int index, int count, int drawn) {
        return evening::PrizeStanding{index, QStringLiteral("P%1").arg(index), count, drawn};
    };
    const std::vector<evening::PrizeStanding> progress{standing(0, 1, 1), standing(1, 3, 1), standing(2, 2, 0),
                                                       standing(3, 1, 1)};
    struct Case {
        std::optional<int> chosen;
        std::optional<int> next;
    };
    const Case cases[] = {{std::nullopt, 1}, {2, 2}, {3, 1}, {0, 1}, {7, 1}, {-1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or(-99));
        const std::optional<evening::PrizeStanding> next = evening::NextPrize(progress, c.chosen);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->index, *c.next);
    }
    EXPECT_FALSE(evening::NextPrize({standing(0, 1, 1), standing(1, 2, 2)}, std::nullopt));
    EXPECT_FALSE(evening::NextPrize({}, std::nullopt));
}

TEST(PrizeFile, ReadsWhatItWritesAndRefusesABadCountByItsLine) {
    const evening::PrizeList prizes{{QStringLiteral("Picnic basket"), 3},
                                    {QStringLiteral("Gutschein für Zwei"), 9999},
                                    {QStringLiteral("حقيبة سفر"), 1}};
    QString error;
    EXPECT_EQ(evening::PrizesFromText(evening::PrizesToText(prizes), error), prizes);
    EXPECT_TRUE(error.isEmpty());

    struct Case {
        const char* text;
        int prizes;        // -1: refused
        const char* line;  // named in the error
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFMug\t2\r\n\r\nHat\n", 2, ""},  // a byte-order mark, CR LF, a blank line, no count
        {"Mug\t0\n", -1, "Line 1"},
        {"Mug\t2\nHat\t10000\n", -1, "Line 2"},
        {"Mug\t2\n\nHat\tlots\n", -1, "Line 3"},
        {"\t4\n", -1, "Line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const evening::PrizeList read = evening::PrizesFromText(QByteArray(c.text), error);
        if (c.prizes < 0) {
            EXPECT_TRUE(read.empty());
            EXPECT_TRUE(error.startsWith(QLatin1String(c.line))) << error.toStdString();
        } else {
            EXPECT_EQ(static_cast<int>(read.size()), c.prizes);
            EXPECT_TRUE(error.isEmpty());
        }
    }
    // A name typed with a tab or a line break in it must not split the file's line.
    EXPECT_EQ(evening::PrizesToText({{QStringLiteral("Two\tlines\nhere "), 2}}), QByteArray("Two lines here\t2\n"));
}

// One draw runs through Begin, Drawn, BattleBegan, an optional Decided and End. Mug (1) goes to
// the first winner, after which the next prize is the basket. The absent and stopped draws take
// nothing, and "closed on the winner" is recorded as Won, taking one basket.
TEST_F(EveningWithRecord, ADrawIsForTheNextPrizeAndEndsOnceWithTheSurvivorOfTheSunkOrder) {
    Holding({});
    tonight.SetPrizes({{QStringLiteral("Mug"), 1}, {QStringLiteral("Picnic basket"), 2}});
    const QStringList five = Split("Ann|Bob|Cy|Dee|Eve");
    struct Case {
        const char* what;
        bool decided;
        DrawEnding told;
        DrawEnding recorded;
        const char* winner;
    };
    const Case cases[] = {
        {"won", true, DrawEnding::Won, DrawEnding::Won, "Cy"},
        {"not here", true, DrawEnding::Absent, DrawEnding::Absent, "Cy"},
        {"closed on the winner", true, DrawEnding::Closed, DrawEnding::Won, "Cy"},
        {"stopped before the end", false, DrawEnding::Stopped, DrawEnding::Stopped, ""},
    };
    int lines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        evening::DrawStart start;
        start.time = QDateTime::currentDateTime();
        start.listText = five.join(QLatin1Char('\n'));
        start.seed = 42;
        // Read before Begin, which fixes the draw's prize from whatever comes next at that moment.
        const QString prize = tonight.NextPrize() ? tonight.NextPrize()->name : QString();
        tonight.Begin(start);
        EXPECT_EQ(tonight.PrizeOfDraw(), prize);
        tonight.Drawn(five);
        tonight.BattleBegan();
        if (c.decided) {
            // The survivor is the one slot from 1 to 5 missing from the sunk order, slot 3 here.
            // WinnerSlot counts from zero, giving 2, which is Cy.
            tonight.Decided({5, 1, 4, 2});
            EXPECT_EQ(tonight.WinnerSlot(), 2);
            EXPECT_FALSE(tonight.BattleUnderWay());
        }
        // The sunk order passed here is recorded only when the battle was not decided; a decided
        // draw keeps its own full order, as the check below shows.
        tonight.End(c.told, {5, 1});
        tonight.End(DrawEnding::Closed);  // nothing is under way: nothing more is written
        const std::vector<DrawEntry> entries = record.Read().entries;
        // Exactly one line per draw: the repeated End added nothing.
        ASSERT_EQ(static_cast<int>(entries.size()), ++lines);
        const DrawEntry& last = entries.back();
        EXPECT_EQ(last.ending, c.recorded);
        EXPECT_EQ(last.winner, QString::fromLatin1(c.winner));
        EXPECT_EQ(last.prize, prize);
        EXPECT_EQ(last.listNames, 5);
        EXPECT_EQ(last.sunkOrder, c.decided ? QList<int>({5, 1, 4, 2}) : QList<int>({5, 1}));
    }
    // The mug went to the first winner; absent and stopped draws left the basket untaken.
    const std::vector<evening::PrizeStanding> progress = tonight.Progress();
    EXPECT_EQ(progress[0].drawn, 1);
    EXPECT_EQ(progress[1].drawn, 1);
}

TEST_F(EveningWithRecord, AQuickDrawIsALineAPickInPlaceOrderAndADrawThatCouldNotBeWrittenStillCounts) {
    Holding({});
    tonight.SetPrizes({{QStringLiteral("Mug"), 3}});
    evening::DrawStart start;
    start.time = QDateTime::currentDateTime();
    start.listText = QStringLiteral("Ann\nBob\nCy\nDee");
    start.seed = 7;
    // Picks are given out of place order, and the flag says whether the person was there. The
    // record gets them sorted by place, with Ann, the one away, as Absent.
    tonight.RecordQuickDraw(start, {{3, QStringLiteral("Cy"), true},
                                    {1, QStringLiteral("Ann"), false},
                                    {2, QStringLiteral("Bob"), true},
                                    {4, QStringLiteral("Dee"), true}});
    const std::vector<DrawEntry> entries = record.Read().entries;
    ASSERT_EQ(entries.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(entries[i].quick);
        EXPECT_EQ(entries[i].place, i + 1);
        EXPECT_EQ(entries[i].seed, 7u);
        EXPECT_EQ(entries[i].prize, QStringLiteral("Mug"));
        EXPECT_TRUE(entries[i].players.isEmpty());
    }
    EXPECT_EQ(entries[0].ending, DrawEnding::Absent);
    // The three who were there fill all three mugs; Ann's absence takes none.
    EXPECT_EQ(tonight.Progress()[0].drawn, 3);
    EXPECT_TRUE(tonight.EveryPrizeDrawn());

    // A record the disk will not take: tonight still knows who won and who was away.
    const QString elsewhere = record.Path() + QStringLiteral(".folder");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    evening::DrawRecord unwritable(elsewhere);
    evening::Evening cut;
    cut.SetRecord(&unwritable);
    QString warned;
    cut.OnWriteFailed = [&warned](const QString& why) { warned = why; };
    cut.SetPrizes({{QStringLiteral("Hat"), 1}});
    cut.RecordQuickDraw(start, {{1, QStringLiteral("Fay"), false}, {2, QStringLiteral("Eve"), true}});
    EXPECT_FALSE(warned.isEmpty());
    EXPECT_TRUE(cut.EveryPrizeDrawn());
    // With exclusion off, Fay is still dropped as absent, so the evening keeps the failed quick
    // draw in memory even though nothing reached the disk.
    EXPECT_EQ(cut.Eligible(Split("Ann|Eve|Fay"), DrawRule::Names, false, 1).candidates, Split("Ann|Eve"));
}

TEST(QuickPicks, EachPickIsANumberOverTheNamesNotYetPickedTheLastMovingIntoItsPlace) {
    ScriptedRandom random{1, 1, 0, 1, 0};
    evening::QuickPicks picks(Split("Ann|Bob|Cy|Dee|Eve"), random);
    QStringList drawn;
    while (const std::optional<QString> name = picks.Next()) drawn << *name;
    // Bob, and Eve takes his place; Eve, and Dee takes hers; Ann, and Cy takes hers; Dee; Cy.
    EXPECT_EQ(drawn, Split("Bob|Eve|Ann|Dee|Cy"));
    // Each pick asks for a number below the count still unpicked, 5 down to 1, so one random
    // number is used per pick, with no retries.
    EXPECT_EQ(random.Asked(), (std::vector<int>{5, 4, 3, 2, 1}));
    // Place counts the picks made so far, and Left the names not yet picked.
    EXPECT_EQ(picks.Place(), 5);
    EXPECT_EQ(picks.Left(), 0);
}

// Removing each pick by moving the last name into its place keeps all 500 picks distinct. The
// random source is built with 0 and then seeded with the draw's seed, so the same seed repeats the
// same 500 and the next seed gives a different list.
TEST(QuickPicks, FiveHundredOfAHundredThousandAreAllDifferentAndTheSameForTheSameSeed) {
    QStringList pool;
    for (int i = 0; i < 100000; ++i) pool << QStringLiteral("Guest %1").arg(i);
    const auto draw = [&pool](std::uint64_t seed) {
        model::SeededRandom random(0);
        random.SeedDraw(seed);
        evening::QuickPicks picks(pool, random);
        QStringList names;
        for (int i = 0; i < 500; ++i) names << *picks.Next();
        return names;
    };
    const QStringList first = draw(20261217);
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 500);
    EXPECT_EQ(draw(20261217), first);
    EXPECT_NE(draw(20261218), first);
}

// Lines of each age must read: with no rule, as Lines; with rule 2 and names; a later battle with
// followUp and a prize; a quick pick with its place. A quick pick without a place, and a torn
// line, must not read.
TEST(RecordLines, OlderLinesReadAsBeforeAndNewOnesGrowWithoutChangingTheirFields) {
    struct Case {
        const char* what;
        const char* line;
        bool read;
        DrawRule rule;
        DrawEnding ending;
        bool quick;
    };
    const Case cases[] = {
        {"the first version's",
         R"({"time":"2026-11-02T20:15:00.000+01:00","list":"guests.txt","sha256":"ab","lines":12,"seed":"99",)"
         R"("excludePastWinners":false,"players":["A","B","C","D","E"],"ending":"won","winner":"C","sunk":[1,2,4,5]})",
         true, DrawRule::Lines, DrawEnding::Won, false},
        {"by names, before prizes",
         R"({"time":"2026-12-15T20:15:00.000+01:00","list":"","sha256":"ab","rule":2,"names":40,"seed":"5",)"
         R"("excludePastWinners":true,"players":["A","B","C","D","E"],"ending":"cancelled","sunk":[]})",
         true, DrawRule::Names, DrawEnding::Cancelled, false},
        {"a later battle of the evening, for a prize",
         R"({"time":"2026-12-17T20:15:00.000+01:00","list":"","sha256":"ab","rule":2,"names":40,"seed":"6",)"
         R"("excludePastWinners":false,"followUp":2,"prize":"Mug","players":["A","B","C","D","E"],)"
         R"("ending":"absent","winner":"C","sunk":[1,2,4,5]})",
         true, DrawRule::Names, DrawEnding::Absent, false},
        {"a quick pick",
         R"({"time":"2026-12-17T20:15:00.000+01:00","list":"","sha256":"ab","rule":2,"names":40,"seed":"5",)"
         R"("excludePastWinners":true,"prize":"Mug","quick":true,"place":3,"ending":"absent","winner":"Q"})",
         true, DrawRule::Names, DrawEnding::Absent, true},
        {"a quick pick without its place",
         R"({"time":"2026-12-17T20:15:00.000+01:00","sha256":"ab","rule":2,"seed":"5","quick":true,)"
         R"("ending":"won","winner":"Q"})",
         false, DrawRule::Names, DrawEnding::Won, true},
        {"torn", R"({"time":"2026-12-17T20:15:00.000+01:00","list":"","sha256":"ab","ru)", false, DrawRule::Names,
         DrawEnding::Won, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DrawEntry> entry = evening::EntryFromJsonLine(QByteArray(c.line));
        ASSERT_EQ(entry.has_value(), c.read);
        // A refused line has nothing to write back, so the field checks are skipped for it.
        if (!entry) continue;
        EXPECT_EQ(entry->rule, c.rule);
        EXPECT_EQ(entry->ending, c.ending);
        EXPECT_EQ(entry->quick, c.quick);
        // Written again, a line keeps every field it had: the format grows, it never changes.
        const QJsonObject before = QJsonDocument::fromJson(QByteArray(c.line)).object();
        const QJsonObject after = QJsonDocument::fromJson(evening::EntryToJsonLine(*entry)).object();
        // Only the original's keys are compared, so rewriting may add keys but may not drop or
        // alter any, such as the seed kept as a string or followUp carried through.
        for (auto field = before.begin(); field != before.end(); ++field)
            EXPECT_EQ(after.value(field.key()), field.value()) << field.key().toStdString();
    }
    // An older version reads a line only with its five players and an ending it knows: a quick
    // pick has no players, so it is skipped there rather than misread.
    DrawEntry quick = QuickPick(DrawEnding::Won, QStringLiteral("Q"), QStringLiteral("Mug"), 1);
    const QJsonObject written = QJsonDocument::fromJson(evening::EntryToJsonLine(quick)).object();
    EXPECT_FALSE(written.contains(QStringLiteral("players")));
    EXPECT_FALSE(written.contains(QStringLiteral("sunk")));
}

TEST_F(EveningWithRecord, ATornLineInTheMiddleIsSkippedYetKeepsTheNumbersOfTheDrawsAfterIt) {
    Holding({Ended(DrawEnding::Won, QStringLiteral("Ann"), QStringLiteral("Mug"))});
    {
        QFile file(record.Path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(R"({"time":"2026-12-17T20:15:00.000+01:00","li)");  // a power cut mid-line
    }
    ASSERT_TRUE(record.Append(Ended(DrawEnding::Won, QStringLiteral("Bob"), QStringLiteral("Mug"))).isEmpty());
    // Draws reads through the record the evening holds.
    const evening::DrawRecord::Contents contents = tonight.Draws();
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.skippedLines, 1);
    EXPECT_EQ(contents.entries[0].line, 1);
    EXPECT_EQ(contents.entries[1].line, 3);
    tonight.SetPrizes({{QStringLiteral("Mug"), 2}});
    // Bob was appended straight to the record rather than through tonight, yet both mugs count as
    // drawn, so progress takes in what the record holds.
    EXPECT_TRUE(tonight.EveryPrizeDrawn());
}

TEST(NewEvening, ClearsTheWinnersAndAbsentButKeepsThePrizes) {
    QTemporaryDir folder;
    evening::DrawRecord record(folder.filePath(QStringLiteral("draws.jsonl")));
    ASSERT_TRUE(record
                    .AppendAll({Ended(DrawEnding::Won, QStringLiteral("Ann"), QStringLiteral("Mug")),
                                Ended(DrawEnding::Absent, QStringLiteral("Bob"), QStringLiteral("Mug"))})
                    .isEmpty());
    evening::Evening tonight;
    tonight.SetRecord(&record);
    tonight.SetPrizes({{QStringLiteral("Mug"), 1}});
    // A prize is chosen before the reset, to show the reset keeps the prizes while their progress
    // starts over.
    tonight.ChooseNextPrize(0);
    QString backup;
    // The new evening clears the record, keeping a backup whose path comes back through the
    // pointer.
    ASSERT_TRUE(tonight.StartNewEvening(&backup).isEmpty());
    EXPECT_TRUE(QFile::exists(backup));
    EXPECT_EQ(tonight.Prizes().size(), 1u);
    // Ann's mug no longer counts, because the cleared record holds no wins.
    EXPECT_EQ(tonight.NextPrize()->drawn, 0);
    // With exclusion on, Ann is no longer a past winner and Bob no longer absent, so both may be
    // drawn.
    EXPECT_EQ(tonight.Eligible(Split("Ann|Bob"), DrawRule::Names, true, 2).candidates, Split("Ann|Bob"));
}

}  // namespace
