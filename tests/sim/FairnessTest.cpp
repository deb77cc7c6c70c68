// The fairness report of darivo-sim: the chi-square tail it quotes, the counts it makes of hand-made
// draws, and whether its tests hold their stated error rate on fair draws and catch unfair ones.
#include "Fairness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using sim::ChiSquarePValue;
using sim::DrawOutcome;
using sim::FairnessReport;

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) list << QString::fromUtf8(name);
    return list;
}

// ---- The chi-square upper tail ------------------------------------------------------------------

TEST(ChiSquarePValue, MatchesPublishedCriticalValues) {
    struct Case {
        double statistic;
        int df;
        double p;
    };
    // Critical values as printed in the usual tables, to three decimals; both ways of computing
    // the tail are covered (the series below x = df/2 + 1 in halves, the fraction above).
    const Case cases[] = {
        {3.841, 1, 0.05},   {6.635, 1, 0.01},   {10.828, 1, 0.001}, {0.455, 1, 0.5},   {5.991, 2, 0.05},
        {9.488, 4, 0.05},   {13.277, 4, 0.01},  {4.351, 5, 0.5},    {16.919, 9, 0.05}, {21.666, 9, 0.01},
        {3.940, 10, 0.95},  {18.307, 10, 0.05}, {34.764, 50, 0.95}, {67.505, 50, 0.05}, {76.154, 50, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chi-square " << c.statistic << ", df " << c.df);
        EXPECT_NEAR(ChiSquarePValue(c.statistic, c.df), c.p, 1e-3);
    }
}

TEST(ChiSquarePValue, AgreesWithClosedFormsForSmallDegreesOfFreedom) {
    const double pi = std::numbers::pi;
    for (double x : {1e-4, 0.01, 0.5, 1.0, 1.9, 2.1, 3.0, 5.0, 8.0, 15.0, 40.0, 100.0, 600.0}) {
        SCOPED_TRACE(testing::Message() << "chi-square " << x);
        const double half = x / 2;
        const double one = std::erfc(std::sqrt(half));
        const double two = std::exp(-half);
        const double three = one + std::sqrt(2 * x / pi) * std::exp(-half);
        const double four = (1 + half) * std::exp(-half);
        EXPECT_NEAR(ChiSquarePValue(x, 1), one, 1e-12 + 1e-9 * one);
        EXPECT_NEAR(ChiSquarePValue(x, 2), two, 1e-12 + 1e-9 * two);
        EXPECT_NEAR(ChiSquarePValue(x, 3), three, 1e-12 + 1e-9 * three);
        EXPECT_NEAR(ChiSquarePValue(x, 4), four, 1e-12 + 1e-9 * four);
    }
}

TEST(ChiSquarePValue, EdgesOfTheRange) {
    EXPECT_EQ(ChiSquarePValue(0, 3), 1.0);
    EXPECT_EQ(ChiSquarePValue(-2, 3), 1.0);
    EXPECT_EQ(ChiSquarePValue(INFINITY, 3), 0.0);
    const double far = ChiSquarePValue(2000, 5);
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, 1e-300);
    // Falls as the statistic grows, for a long list's df too.
    double previous = 1.0;
    for (double x = 100; x <= 400; x += 10) {
        const double p = ChiSquarePValue(x, 199);
        EXPECT_LE(p, previous) << x;
        previous = p;
    }
    EXPECT_TRUE(std::isnan(ChiSquarePValue(1, 0)));
    EXPECT_TRUE(std::isnan(ChiSquarePValue(NAN, 4)));
}

// ---- Counting hand-made draws -------------------------------------------------------------------

// Seven lines, Ann on two of them, and four draws plus one that never drew anyone. Worked by hand:
//   drawn  Ann 4 (expects 2·4·5/7 = 40/7), Bo 4, Cy 4, Di 3, Ed 3, Flo 2 (each expects 20/7);
//          Pearson = 144/280 + 2·64/140 + 2·1/140 + 36/140 = 1.7, corrected ×(7-1)/(7-5) = 5.1
//   won    (three winners) Ann 2 (expects 6/7), Bo 1, the rest 0 (each expects 3/7);
//          Pearson = 64/42 + 16/21 + 4·3/7 = 4
//   slots  1, 2, 0, 0, 0 against 0.6 each: (0.16 + 1.96 + 3·0.36)/0.6 = 16/3
const QStringList kSevenLines = Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Ann"});

std::vector<DrawOutcome> HandDraws() {
    return {
        {Names({"Ann", "Bo", "Cy", "Di", "Ed"}), 1},
        {Names({"Ann", "Bo", "Cy", "Di", "Flo"}), 2},
        {Names({"Ann", "Ann", "Bo", "Cy", "Ed"}), 2},
        {Names({"Bo", "Cy", "Di", "Ed", "Flo"}), 0},
        {QStringList{}, 0},
    };
}

TEST(TallyFairness, CountsAndTestsHandWorkedDraws) {
    const FairnessReport report = sim::TallyFairness(kSevenLines, HandDraws());

    EXPECT_EQ(report.listed, 7);
    EXPECT_EQ(report.draws, 4);
    EXPECT_EQ(report.drawsWithWinner, 3);
    EXPECT_EQ(report.incompleteDraws, 1);
    EXPECT_EQ(report.unlistedPicks, 0);

    struct Row {
        const char* name;
        int lines, drawn, won;
        double expectedDrawn, expectedWon;
    };
    const Row rows[] = {
        {"Ann", 2, 4, 2, 40.0 / 7, 6.0 / 7}, {"Bo", 1, 4, 1, 20.0 / 7, 3.0 / 7}, {"Cy", 1, 4, 0, 20.0 / 7, 3.0 / 7},
        {"Di", 1, 3, 0, 20.0 / 7, 3.0 / 7},  {"Ed", 1, 3, 0, 20.0 / 7, 3.0 / 7}, {"Flo", 1, 2, 0, 20.0 / 7, 3.0 / 7},
    };
    ASSERT_EQ(report.names.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& got = report.names[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(got.name, QString::fromUtf8(rows[i].name));
        EXPECT_EQ(got.listed, rows[i].lines);
        EXPECT_EQ(got.drawn, rows[i].drawn);
        EXPECT_EQ(got.won, rows[i].won);
        EXPECT_NEAR(got.expectedDrawn, rows[i].expectedDrawn, 1e-12);
        EXPECT_NEAR(got.expectedWon, rows[i].expectedWon, 1e-12);
    }

    const int slotWins[] = {1, 2, 0, 0, 0};
    const char* ships[] = {"Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer"};
    const int sizes[] = {5, 4, 3, 3, 2};
    ASSERT_EQ(report.ships.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(report.ships[i].slot, i + 1);
        EXPECT_EQ(report.ships[i].ship, QString::fromLatin1(ships[i]));
        EXPECT_EQ(report.ships[i].size, sizes[i]);
        EXPECT_EQ(report.ships[i].wins, slotWins[i]);
        EXPECT_NEAR(report.ships[i].rate, slotWins[i] / 3.0, 1e-12);
    }

    struct Expected {
        const char* what;
        const sim::ChiSquareTest& test;
        double statistic;
        int df;
    };
    const Expected tests[] = {
        {"drawn", report.drawnTest, 5.1, 5},
        {"won", report.wonTest, 4.0, 5},
        {"slot", report.slotTest, 16.0 / 3, 4},
    };
    for (const Expected& t : tests) {
        SCOPED_TRACE(t.what);
        EXPECT_TRUE(t.test.applicable);
        EXPECT_NEAR(t.test.statistic, t.statistic, 1e-9);
        EXPECT_EQ(t.test.degreesOfFreedom, t.df);
        EXPECT_NEAR(t.test.pValue, ChiSquarePValue(t.statistic, t.df), 1e-12);
        EXPECT_TRUE(t.test.Consistent());
    }
    EXPECT_NEAR(report.drawnTest.smallestExpected, 20.0 / 7, 1e-12);
    EXPECT_NEAR(report.wonTest.smallestExpected, 3.0 / 7, 1e-12);
}

TEST(TallyFairness, PerfectlyEvenDrawsScoreZero) {
    // Six names; every name is left out of five draws in turn, and each of those draws is won by
    // each slot once: 30 draws, every name drawn 25 times and winning 5, every slot winning 6.
    const QStringList names = Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo"});
    std::vector<DrawOutcome> draws;
    for (int left = 0; left < 6; ++left) {
        QStringList players = names;
        players.removeAt(left);
        for (int slot = 1; slot <= 5; ++slot) draws.push_back({players, slot});
    }
    const FairnessReport report = sim::TallyFairness(names, draws);
    for (const auto* test : {&report.drawnTest, &report.wonTest, &report.slotTest}) {
        EXPECT_TRUE(test->applicable);
        EXPECT_NEAR(test->statistic, 0.0, 1e-12);
        EXPECT_EQ(test->pValue, 1.0);
    }
}

TEST(TallyFairness, DrawnNamesMissingFromTheListAreCountedApart) {
    const QStringList names = Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo"});
    const FairnessReport report =
        sim::TallyFairness(names, {{Names({"Ann", "Bo", "Cy", "Di", "Zed"}), 5}, {Names({"Ann", "Bo", "Cy", "Di", "Ed"}), 0}});
    EXPECT_EQ(report.unlistedPicks, 1);
    EXPECT_EQ(report.draws, 2);
    EXPECT_EQ(report.drawsWithWinner, 1);
    EXPECT_EQ(report.ships[4].wins, 1);
    int drawn = 0, won = 0;
    for (const auto& row : report.names) {
        drawn += row.drawn;
        won += row.won;
    }
    EXPECT_EQ(drawn, 9);
    EXPECT_EQ(won, 0);
}

TEST(TallyFairness, SaysWhenATestCannotApply) {
    const QStringList five = Names({"Ann", "Bo", "Cy", "Di", "Ed"});
    const QStringList oneName = Names({"Ann", "Ann", "Ann", "Ann", "Ann", "Ann"});
    const QStringList six = Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo"});
    struct Case {
        const char* what;
        QStringList names;
        std::vector<DrawOutcome> draws;
        bool drawn, won, slot;
    };
    const Case cases[] = {
        // Five lines are all drawn every time: the drawn counts cannot differ.
        {"exactly five lines", five, {{five, 3}, {five, 1}}, false, true, true},
        {"one name on every line", oneName, {{Names({"Ann", "Ann", "Ann", "Ann", "Ann"}), 2}}, false, false, true},
        {"no winner", six, {{Names({"Ann", "Bo", "Cy", "Di", "Ed"}), 0}}, true, false, false},
        {"no draws", six, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FairnessReport report = sim::TallyFairness(c.names, c.draws);
        EXPECT_EQ(report.drawnTest.applicable, c.drawn);
        EXPECT_EQ(report.wonTest.applicable, c.won);
        EXPECT_EQ(report.slotTest.applicable, c.slot);
        for (const auto* test : {&report.drawnTest, &report.wonTest, &report.slotTest}) {
            EXPECT_TRUE(test->Consistent());
            EXPECT_FALSE(std::isnan(test->statistic));
            EXPECT_FALSE(std::isnan(test->pValue));
        }
        const QString text = sim::FormatFairness(report);
        EXPECT_EQ(text.count(QStringLiteral("not applicable")), int(!c.drawn) + int(!c.won) + int(!c.slot)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        // JSON has no NaN or infinity; a test that does not apply carries no numbers at all.
        const QJsonObject json = sim::FairnessToJson(report);
        EXPECT_EQ(json[QStringLiteral("drawn_test")].toObject().contains(QStringLiteral("p_value")), c.drawn);
        EXPECT_EQ(json[QStringLiteral("won_test")].toObject().contains(QStringLiteral("statistic")), c.won);
    }
}

// ---- The tests on many generated runs -----------------------------------------------------------

// A draw as the program makes it when fair: five different lines in random order, a random survivor.
// `pool` limits the lines it can reach, to play a draw that never reaches the end of its list.
DrawOutcome RandomDraw(const QStringList& lines, std::mt19937& rng, int pool) {
    std::vector<int> order(static_cast<std::size_t>(pool));
    for (int i = 0; i < pool; ++i) order[static_cast<std::size_t>(i)] = i;
    DrawOutcome draw;
    for (int i = 0; i < 5; ++i) {
        std::uniform_int_distribution<int> pick(i, pool - 1);
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(pick(rng))]);
        draw.players << lines[order[static_cast<std::size_t>(i)]];
    }
    draw.winnerSlot = std::uniform_int_distribution<int>(1, 5)(rng);
    return draw;
}

TEST(TallyFairness, FairDrawsPassAtTheStatedRate) {
    struct Case {
        const char* what;
        QStringList lines;
    };
    const Case cases[] = {
        // The short list is where the correction for five different lines matters most:
        // uncorrected, the drawn statistic would average 3 here instead of 7.
        {"eight lines", Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"})},
        {"twelve lines, some repeated",
         Names({"Ann", "Ann", "Ann", "Bo", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy"})},
    };
    constexpr int kRuns = 1500;
    constexpr int kDraws = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 rng(20261215);
        double drawnSum = 0, wonSum = 0;
        int drawnRejected = 0, wonRejected = 0;
        int df = 0;
        for (int run = 0; run < kRuns; ++run) {
            std::vector<DrawOutcome> draws;
            for (int i = 0; i < kDraws; ++i) draws.push_back(RandomDraw(c.lines, rng, int(c.lines.size())));
            const FairnessReport report = sim::TallyFairness(c.lines, draws);
            df = report.drawnTest.degreesOfFreedom;
            drawnSum += report.drawnTest.statistic;
            wonSum += report.wonTest.statistic;
            drawnRejected += report.drawnTest.pValue < 0.05;
            wonRejected += report.wonTest.pValue < 0.05;
        }
        // A chi-square variable averages its df; the standard error of the mean here is under 0.1.
        EXPECT_NEAR(drawnSum / kRuns, df, 0.5);
        EXPECT_NEAR(wonSum / kRuns, df, 0.5);
        // At the 5% level a fair draw fails about one run in twenty (standard error 0.6%).
        EXPECT_NEAR(drawnRejected / double(kRuns), 0.05, 0.025);
        EXPECT_NEAR(wonRejected / double(kRuns), 0.05, 0.025);
    }
}

TEST(TallyFairness, CatchesUnfairDraws) {
    const QStringList ten = Names({"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"});
    std::mt19937 rng(7);
    // A pick that stops one short of the list's end: the last line is never drawn.
    std::vector<DrawOutcome> shortPick;
    for (int i = 0; i < 400; ++i) shortPick.push_back(RandomDraw(ten, rng, 9));
    // The same five names, in the same order, and the same slot surviving every time.
    const std::vector<DrawOutcome> stuck(200, DrawOutcome{ten.mid(0, 5), 1});

    struct Case {
        const char* what;
        const std::vector<DrawOutcome>& draws;
        bool slotConsistent;
    };
    const Case cases[] = {{"never the last line", shortPick, true}, {"always the same five", stuck, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FairnessReport report = sim::TallyFairness(ten, c.draws);
        EXPECT_LT(report.drawnTest.pValue, 1e-6);
        EXPECT_LT(report.wonTest.pValue, sim::kFairnessThreshold);
        EXPECT_FALSE(report.drawnTest.Consistent());
        EXPECT_FALSE(report.wonTest.Consistent());
        EXPECT_EQ(report.slotTest.Consistent(), c.slotConsistent);
        const QString text = sim::FormatFairness(report);
        EXPECT_EQ(text.count(QStringLiteral("NOT consistent with equal chances")), c.slotConsistent ? 2 : 3)
            << text.toStdString();
    }
}

// ---- What a person and a script read ------------------------------------------------------------

TEST(FormatFairness, ShowsTheTablesTheTestsAndWhatTheShipsMean) {
    const FairnessReport report = sim::TallyFairness(kSevenLines, HandDraws());
    const QString text = sim::FormatFairness(report);
    SCOPED_TRACE(text.toStdString());
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto fieldsOf = [&lines](const QString& first) {
        for (const QString& line : lines) {
            const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            if (!fields.isEmpty() && fields.first() == first) return fields;
        }
        return QStringList{};
    };
    // name, lines, drawn, expected, won, expected
    EXPECT_EQ(fieldsOf(QStringLiteral("Ann")), Names({"Ann", "2", "4", "5.71", "2", "0.86"}));
    EXPECT_EQ(fieldsOf(QStringLiteral("Flo")), Names({"Flo", "1", "2", "2.86", "0", "0.43"}));
    // slot, ship, size, wins, rate
    EXPECT_EQ(fieldsOf(QStringLiteral("2")), Names({"2", "Battleship", "4", "2", "66.7%"}));
    EXPECT_EQ(fieldsOf(QStringLiteral("5")), Names({"5", "Destroyer", "2", "0", "0.0%"}));

    EXPECT_TRUE(text.contains(QStringLiteral("Times drawn per name: chi-square 5.100, df 5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wins per name: chi-square 4.000, df 5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wins per ship, for information: chi-square 5.333, df 4")));
    EXPECT_EQ(text.count(QStringLiteral("consistent with equal chances")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("NOT consistent")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 draws did not draw five names")));
    EXPECT_TRUE(text.contains(QStringLiteral("listed more than once")));
    // Both halves of the reading: the ships differ, the names' chances do not.
    EXPECT_TRUE(text.contains(QStringLiteral("ships are not equal")));
    EXPECT_TRUE(text.contains(QStringLiteral("every name's chance is still equal")));
}

TEST(FairnessToJson, CarriesTheCountsAndTests) {
    const FairnessReport report = sim::TallyFairness(kSevenLines, HandDraws());
    // Through text and back, as a script reading the simulator's output would get it.
    const QJsonObject json =
        QJsonDocument::fromJson(QJsonDocument(sim::FairnessToJson(report)).toJson()).object();
    EXPECT_EQ(json[QStringLiteral("draws")].toInt(), 4);
    EXPECT_EQ(json[QStringLiteral("incomplete_draws")].toInt(), 1);
    const QJsonObject ann = json[QStringLiteral("names")].toArray().at(0).toObject();
    EXPECT_EQ(ann[QStringLiteral("name")].toString(), QStringLiteral("Ann"));
    EXPECT_EQ(ann[QStringLiteral("listed")].toInt(), 2);
    EXPECT_EQ(ann[QStringLiteral("drawn")].toInt(), 4);
    EXPECT_EQ(ann[QStringLiteral("won")].toInt(), 2);
    EXPECT_NEAR(ann[QStringLiteral("expected_drawn")].toDouble(), 40.0 / 7, 1e-9);
    const QJsonArray ships = json[QStringLiteral("slots")].toArray();
    ASSERT_EQ(ships.size(), 5);
    EXPECT_EQ(ships.at(1).toObject()[QStringLiteral("wins")].toInt(), 2);
    const QJsonObject drawn = json[QStringLiteral("drawn_test")].toObject();
    EXPECT_NEAR(drawn[QStringLiteral("statistic")].toDouble(), 5.1, 1e-9);
    EXPECT_EQ(drawn[QStringLiteral("df")].toInt(), 5);
    EXPECT_NEAR(drawn[QStringLiteral("p_value")].toDouble(), report.drawnTest.pValue, 1e-12);
    EXPECT_TRUE(drawn[QStringLiteral("required")].toBool());
    EXPECT_FALSE(json[QStringLiteral("slot_test")].toObject()[QStringLiteral("required")].toBool());
}

}  // namespace
