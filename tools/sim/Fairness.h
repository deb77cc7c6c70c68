#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace sim {

/** What one draw of a fairness run came to. */
struct DrawOutcome {
    // The five drawn names, slot 1 first; anything but five marks a draw that never happened.
    QStringList players;
    // The surviving slot, 1..5; 0 when the draw produced no winner.
    int winnerSlot = 0;
};

/** One name of the list. A name listed twice is one row: a draw only tells names apart. */
struct NameTally {
    QString name;
    int listed = 0;  // how many times the list holds this name
    int drawn = 0;
    int won = 0;
    double expectedDrawn = 0;
    double expectedWon = 0;
};

/** One ship's slot over the run. */
struct SlotTally {
    int slot = 0;  // 1..5
    QString ship;
    int size = 0;
    int wins = 0;
    double rate = 0;  // wins / draws with a winner; 0 when no draw had one
};

/** A chi-square goodness-of-fit test against equal chances. */
struct ChiSquareTest {
    // False when the run cannot say anything: a single category, nothing counted, or (for the
    // drawn counts) a list of exactly five names, where every name is drawn every time.
    bool applicable = false;
    double statistic = 0;
    int degreesOfFreedom = 0;
    double pValue = 1;
    // The smallest expected count of any category; below about 5 the p-value is only rough.
    double smallestExpected = 0;

    /** Not applicable counts as consistent: there is nothing against equal chances. */
    bool Consistent() const;
};

/** Below this p-value a test says the counts are not consistent with equal chances. */
constexpr double kFairnessThreshold = 0.001;

struct FairnessReport {
    int listed = 0;            // the list's names, repeated ones included
    int draws = 0;             // draws with five players
    int drawsWithWinner = 0;
    int incompleteDraws = 0;   // outcomes without five players, left out of every count
    int unlistedPicks = 0;     // drawn names the list does not hold; left out of the name rows
    std::vector<NameTally> names;  // in the order the list first holds them
    std::vector<SlotTally> ships;  // slot 1 first
    ChiSquareTest drawnTest;
    ChiSquareTest wonTest;
    // Reported only: the ships differ, so their slots are not expected to win equally often.
    ChiSquareTest slotTest;
};

/**
 * Tallies a run of draws from `names`, the list's names in order. Each draw picks five distinct
 * names, so each name's expected times drawn is draws × 5 / names and its expected wins are
 * draws with a winner / names; a name listed several times expects that many times as much.
 */
FairnessReport TallyFairness(const QStringList& names, const std::vector<DrawOutcome>& draws);

/** The report as a plain-text table for a person to read. */
QString FormatFairness(const FairnessReport& report);

/** The report as JSON; a test that does not apply has no statistic or p-value. */
QJsonObject FairnessToJson(const FairnessReport& report);

/**
 * The chance that a chi-square variable with `degreesOfFreedom` reaches `statistic` or more: the
 * regularised upper incomplete gamma Q(df/2, statistic/2). NaN for df < 1 or a NaN statistic.
 */
double ChiSquarePValue(double statistic, int degreesOfFreedom);

}  // namespace sim
