/*
 * Tallies a run of draws, each naming five players by slot and possibly a winning slot, into
 * per-name and per-ship counts, then tests them against equal chances and renders the result as
 * text or JSON. TallyFairness first builds one row per distinct listed name, with a hash from name
 * to row that every later lookup goes through. It then counts the draws, fills in the
 * expectations, and runs three chi-square tests. ChiSquarePValue turns each test's statistic into
 * an upper-tail probability. FormatFairness and FairnessToJson only read a finished report.
 */
#include "Fairness.h"

#include "model/FleetTable.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

// Slot i+1 maps to index i of kShipNames and model::kShipSizes, so the name table must stay in
// slot order. A draw counts only when it holds exactly kPlayers names.
constexpr int kPlayers = model::kShipCount;
const char* const kShipNames[model::kShipCount] = {"Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer"};

// Regularised lower incomplete gamma P(a, x) by its power series; converges fast for x < a + 1.
double LowerGammaSeries(double a, double x) {
    // Sums x^n / (a(a+1)…(a+n)): the first term is 1/a, and each step multiplies by x/(a+n). The
    // loop stops once a term is below 1e-16 of the sum, or after 10000 terms.
    double denominator = a;
    double term = 1.0 / a;
    double sum = term;
    for (int n = 0; n < 10000; ++n) {
        denominator += 1;
        term *= x / denominator;
        sum += term;
        if (std::abs(term) < std::abs(sum) * 1e-16) break;
    }
    // The prefactor e^-x x^a / Γ(a) is formed in log space so that neither x^a nor Γ(a) overflows
    // for large df. With a = 1 the result is 1 - e^-x, so x = 0.5 gives about 0.393.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularised upper incomplete gamma Q(a, x) by its continued fraction (modified Lentz);
// converges fast for x >= a + 1, where the series would lose Q to cancellation in 1 - P.
double UpperGammaFraction(double a, double x) {
    // kTiny stands in for any denominator that reaches zero, so the Lentz recurrence never divides
    // by zero.
    constexpr double kTiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 10000; ++i) {
        // The fraction's coefficients are -i(i-a) and b, which grows by 2 each step. h accumulates
        // the product of the step ratios and is done when a step is within 1e-16 of 1.
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < kTiny) d = kTiny;
        c = b + an / c;
        if (std::abs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < 1e-16) break;
    }
    // Multiplies the converged fraction by the same log-space prefactor as the series.
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// Pearson's sum over categories whose expected counts are all positive.
template <typename Observed, typename Expected>
ChiSquareTest PearsonTest(int categories, Observed observed, Expected expected) {
    ChiSquareTest test;
    // With fewer than two categories there is no degree of freedom. The statistic is still summed,
    // and callers narrow applicability further.
    test.applicable = categories >= 2;
    test.degreesOfFreedom = std::max(categories - 1, 0);
    test.smallestExpected = std::numeric_limits<double>::infinity();
    for (int i = 0; i < categories; ++i) {
        const double e = expected(i);
        const double deviation = observed(i) - e;
        test.statistic += deviation * deviation / e;
        test.smallestExpected = std::min(test.smallestExpected, e);
    }
    // With no categories the loop never runs and smallestExpected would stay infinite; zero keeps
    // it a finite number for the JSON output.
    if (categories == 0) test.smallestExpected = 0;
    return test;
}

void SetPValue(ChiSquareTest& test) {
    // An inapplicable test reports p = 1 rather than calling ChiSquarePValue, which would return
    // NaN for df 0.
    test.pValue = test.applicable ? ChiSquarePValue(test.statistic, test.degreesOfFreedom) : 1.0;
}

}  // namespace

// The comparison is strict, so a p-value of exactly kFairnessThreshold counts as not consistent.
bool ChiSquareTest::Consistent() const { return !applicable || pValue > kFairnessThreshold; }

double ChiSquarePValue(double statistic, int degreesOfFreedom) {
    if (degreesOfFreedom < 1 || std::isnan(statistic)) return std::numeric_limits<double>::quiet_NaN();
    // A zero statistic means the counts match their expectations exactly, and an infinite one can
    // never be reached, so both skip the gamma functions.
    if (statistic <= 0) return 1.0;
    if (std::isinf(statistic)) return 0.0;
    const double a = degreesOfFreedom / 2.0;
    const double x = statistic / 2.0;
    // Picks whichever method converges well at this point. For df 4, a = 2: a statistic of 3 gives
    // x = 1.5 < 3 and uses the series, while a statistic of 10 gives x = 5 and uses the fraction.
    // For df 2, Q is e^-x, so a statistic of 2 gives about 0.368.
    const double q = x < a + 1 ? 1.0 - LowerGammaSeries(a, x) : UpperGammaFraction(a, x);
    // Clamping trims rounding that can carry 1 - P slightly outside [0, 1].
    return std::clamp(q, 0.0, 1.0);
}

FairnessReport TallyFairness(const QStringList& names, const std::vector<DrawOutcome>& draws) {
    FairnessReport report;
    report.listed = static_cast<int>(names.size());

    // A draw reports names as listed, so a name listed twice shares one row.
    QHash<QString, int> rowOf;
    // The first occurrence of a name appends its row, so rows keep the list's first-seen order.
    // Later occurrences only raise that row's listed count; for example, {A, B, A} gives A with
    // listed 2 and B with listed 1.
    for (const QString& name : names) {
        auto found = rowOf.constFind(name);
        if (found == rowOf.cend()) {
            found = rowOf.insert(name, static_cast<int>(report.names.size()));
            report.names.push_back(NameTally{name});
        }
        ++report.names[*found].listed;
    }

    // There is always one ship row per slot, even when there are no draws.
    report.ships.resize(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        report.ships[i].slot = i + 1;
        report.ships[i].ship = QString::fromLatin1(kShipNames[i]);
        report.ships[i].size = model::kShipSizes[i];
    }

    for (const DrawOutcome& draw : draws) {
        // A draw without exactly five names adds to no other count, not even the ship wins.
        if (draw.players.size() != kPlayers) {
            ++report.incompleteDraws;
            continue;
        }
        ++report.draws;
        for (const QString& player : draw.players) {
            const auto found = rowOf.constFind(player);
            if (found == rowOf.cend()) {
                ++report.unlistedPicks;
            } else {
                ++report.names[*found].drawn;
            }
        }
        // winnerSlot 0, or any value outside 1..5, means no winner. The drawn counts above still
        // include this draw.
        if (draw.winnerSlot < 1 || draw.winnerSlot > kPlayers) continue;
        ++report.drawsWithWinner;
        ++report.ships[draw.winnerSlot - 1].wins;
        // An unlisted winner still counts for its ship but for no name, so the name wins can add
        // up to less than drawsWithWinner.
        const auto winner = rowOf.constFind(draw.players[draw.winnerSlot - 1]);
        if (winner != rowOf.cend()) ++report.names[*winner].won;
    }

    const int listed = report.listed;
    for (NameTally& row : report.names) {
        // For example, with 10 listed names and 200 draws, a name listed once expects 200·5·1/10 =
        // 100 draws. With 150 winner draws it expects 15 wins. Over all rows these expectations
        // sum to draws·5 and drawsWithWinner.
        row.expectedDrawn = listed > 0 ? static_cast<double>(report.draws) * kPlayers * row.listed / listed : 0.0;
        row.expectedWon = listed > 0 ? static_cast<double>(report.drawsWithWinner) * row.listed / listed : 0.0;
    }
    for (SlotTally& slot : report.ships) {
        // The rate is a fraction from 0 to 1; FormatFairness multiplies it by 100 for display.
        slot.rate = report.drawsWithWinner > 0 ? static_cast<double>(slot.wins) / report.drawsWithWinner : 0.0;
    }

    const int categories = static_cast<int>(report.names.size());
    // The lambdas passed to PearsonTest read the finished rows through this reference.
    auto rowAt = [&report](int i) -> const NameTally& { return report.names[static_cast<std::size_t>(i)]; };

    // Pearson's test assumes each draw makes one pick; a draw here picks five different names.
    // For one draw, with p = 5/L over L names, each name's indicator has variance p(1-p) and two
    // names' indicators covariance -p(1-p)/(L-1), so the counts over D draws have covariance
    // c(I - J/L) with c = D·p(1-p)·L/(L-1): a multiple of the centring projection, which makes
    // Σ(N - E)²/c chi-square with L-1 df in the limit, exactly as in the one-pick case. Pearson
    // divides by E = D·p instead, and c/E = (L-5)/(L-1). Grouping the listed names by name (m each)
    // turns the covariance into c(M - m·mᵀ/L), for which M⁻¹/c is a generalised inverse, so the
    // same factor holds over the different names with their number - 1 df. Uncorrected, the sum averages L-5 instead
    // of L-1 under a fair draw and would hardly ever flag a biased one on a short list.
    report.drawnTest = PearsonTest(
        categories, [&](int i) { return static_cast<double>(rowAt(i).drawn); },
        [&](int i) { return rowAt(i).expectedDrawn; });
    // listed counts repeats, not distinct names. More than five are required because the
    // correction divides by listed - 5, and with exactly five every name is drawn in every draw.
    report.drawnTest.applicable = report.drawnTest.applicable && report.draws > 0 && listed > kPlayers;
    if (report.drawnTest.applicable) {
        // With 10 listed names the factor is 9/5 = 1.8, so a raw Pearson sum of 5 becomes 9.
        report.drawnTest.statistic *= static_cast<double>(listed - 1) / (listed - kPlayers);
    } else {
        // Zeroing the statistic makes an inapplicable test carry no leftover sum.
        report.drawnTest.statistic = 0;
    }
    SetPValue(report.drawnTest);

    // Each won draw is one pick of one line, so plain Pearson fits the wins as they are.
    report.wonTest = PearsonTest(
        categories, [&](int i) { return static_cast<double>(rowAt(i).won); },
        [&](int i) { return rowAt(i).expectedWon; });
    // Needs at least one winner draw on top of PearsonTest's requirement of two or more distinct
    // names.
    report.wonTest.applicable = report.wonTest.applicable && report.drawsWithWinner > 0;
    if (!report.wonTest.applicable) report.wonTest.statistic = 0;
    SetPValue(report.wonTest);

    // Each slot expects an equal share of the winner draws; for example, 150 winner draws give 30
    // per slot, with df 4.
    report.slotTest = PearsonTest(
        kPlayers, [&](int i) { return static_cast<double>(report.ships[i].wins); },
        [&](int) { return static_cast<double>(report.drawsWithWinner) / kPlayers; });
    // Replaces PearsonTest's own category check, so only the presence of a winner decides
    // applicability.
    report.slotTest.applicable = report.drawsWithWinner > 0;
    if (!report.slotTest.applicable) report.slotTest.statistic = 0;
    SetPValue(report.slotTest);

    return report;
}

namespace {

QString PValueText(double p) {
    // A p-value that underflowed to 0 is shown as a bound rather than as a plain 0.
    if (p <= 0) return QStringLiteral("< 1e-300");
    return QString::number(p, 'g', 3);
}

QString TestLine(const QString& title, const ChiSquareTest& test, const QString& notApplicable) {
    if (!test.applicable) return QStringLiteral("%1: not applicable (%2)\n").arg(title, notApplicable);
    QString line = QStringLiteral("%1: chi-square %2, df %3, p %4: %5\n")
                       .arg(title)
                       .arg(test.statistic, 0, 'f', 3)
                       .arg(test.degreesOfFreedom)
                       .arg(PValueText(test.pValue))
                       .arg(test.Consistent() ? QStringLiteral("consistent with equal chances")
                                              : QStringLiteral("NOT consistent with equal chances"));
    // Flags the whole line when even one category expects fewer than 5, since the chi-square
    // approximation is then rough.
    if (test.smallestExpected < 5) {
        line += QStringLiteral("  (some expected counts are below 5, so this p-value is only rough)\n");
    }
    return line;
}

// required is true for the two per-name tests and false for the slot test, which FairnessToJson
// passes as information only. Numeric fields are left out when the test does not apply.
QJsonObject TestToJson(const ChiSquareTest& test, bool required) {
    QJsonObject json{
        {QStringLiteral("applicable"), test.applicable},
        {QStringLiteral("required"), required},
        {QStringLiteral("consistent"), test.Consistent()},
    };
    if (test.applicable) {
        json.insert(QStringLiteral("statistic"), test.statistic);
        json.insert(QStringLiteral("df"), test.degreesOfFreedom);
        json.insert(QStringLiteral("p_value"), test.pValue);
        json.insert(QStringLiteral("smallest_expected"), test.smallestExpected);
    }
    return json;
}

}  // namespace

QString FormatFairness(const FairnessReport& report) {
    QString text;
    text += QStringLiteral("Fairness of %1 draws from %2 names (%3 different)\n")
                .arg(report.draws)
                .arg(report.listed)
                .arg(report.names.size());
    text += QStringLiteral("%1 draws had a winner.\n").arg(report.drawsWithWinner);
    if (report.incompleteDraws > 0) {
        text += QStringLiteral("%1 draws did not draw five names and are left out.\n").arg(report.incompleteDraws);
    }
    if (report.unlistedPicks > 0) {
        text += QStringLiteral("%1 drawn names are not on the list and are left out of the names below.\n")
                    .arg(report.unlistedPicks);
    }
    text += QLatin1Char('\n');

    int nameWidth = 4;
    // The name column is as wide as the longest name, and at least 4 so the "Name" header fits.
    for (const NameTally& row : report.names) nameWidth = std::max(nameWidth, static_cast<int>(row.name.size()));
    text += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                .arg(QStringLiteral("Name").leftJustified(nameWidth))
                .arg(QStringLiteral("Listed"), 6)
                .arg(QStringLiteral("Drawn"), 7)
                .arg(QStringLiteral("Expected"), 9)
                .arg(QStringLiteral("Won"), 7)
                .arg(QStringLiteral("Expected"), 9);
    for (const NameTally& row : report.names) {
        text += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                    .arg(row.name.leftJustified(nameWidth))
                    .arg(row.listed, 6)
                    .arg(row.drawn, 7)
                    .arg(row.expectedDrawn, 9, 'f', 2)
                    .arg(row.won, 7)
                    .arg(row.expectedWon, 9, 'f', 2);
    }
    // Fewer rows than listed entries can only come from repeated names.
    if (report.names.size() < static_cast<std::size_t>(report.listed)) {
        text += QStringLiteral(
            "Some names are listed more than once; a draw only tells names apart, so each "
            "shares one row and its expectations count every time it is listed.\n");
    }
    text += QLatin1Char('\n');

    text += QStringLiteral("Slot  Ship        Size     Wins    Rate\n");
    for (const SlotTally& slot : report.ships) {
        // rate is stored as a fraction and printed as a percentage with one decimal.
        text += QStringLiteral("%1  %2  %3  %4  %5%\n")
                    .arg(slot.slot, 4)
                    .arg(slot.ship.leftJustified(10))
                    .arg(slot.size, 4)
                    .arg(slot.wins, 7)
                    .arg(slot.rate * 100, 6, 'f', 1);
    }
    text += QLatin1Char('\n');

    text += TestLine(QStringLiteral("Times drawn per name"), report.drawnTest,
                     QStringLiteral("every name is drawn every time, or there is nothing to compare"));
    // The note on the (names - 1)/(names - 5) correction appears only when the correction was
    // applied.
    if (report.drawnTest.applicable) {
        text += QStringLiteral(
            "  (Pearson's sum times (names - 1)/(names - 5), as each draw takes five different names)\n");
    }
    text += TestLine(QStringLiteral("Wins per name"), report.wonTest, QStringLiteral("no winner, or only one name"));
    text += TestLine(QStringLiteral("Wins per ship, for information"), report.slotTest, QStringLiteral("no winner"));
    text += QLatin1Char('\n');
    text += QStringLiteral(
        "The ships are not equal: a larger ship takes more hits to sink but is found sooner, and one of the "
        "computer's sure hits in three goes to the Destroyer, so the wins per ship are not expected to be even. "
        "The ships are dealt to the five drawn names at random, so every name's chance is still equal: the two "
        "tests per name are the ones that speak for the draw.\n");
    return text;
}

// Rows appear in the report's order: names in first-listed order, and ships in slot order.
QJsonObject FairnessToJson(const FairnessReport& report) {
    QJsonArray names;
    for (const NameTally& row : report.names) {
        names.append(QJsonObject{
            {QStringLiteral("name"), row.name},
            {QStringLiteral("listed"), row.listed},
            {QStringLiteral("drawn"), row.drawn},
            {QStringLiteral("expected_drawn"), row.expectedDrawn},
            {QStringLiteral("won"), row.won},
            {QStringLiteral("expected_won"), row.expectedWon},
        });
    }
    QJsonArray ships;
    for (const SlotTally& slot : report.ships) {
        ships.append(QJsonObject{
            {QStringLiteral("slot"), slot.slot},
            {QStringLiteral("ship"), slot.ship},
            {QStringLiteral("size"), slot.size},
            {QStringLiteral("wins"), slot.wins},
            {QStringLiteral("rate"), slot.rate},
        });
    }
    // The ship rows go under the key "slots". The slot test is marked as not required.
    return QJsonObject{
        {QStringLiteral("listed"), report.listed},
        {QStringLiteral("draws"), report.draws},
        {QStringLiteral("draws_with_winner"), report.drawsWithWinner},
        {QStringLiteral("incomplete_draws"), report.incompleteDraws},
        {QStringLiteral("unlisted_picks"), report.unlistedPicks},
        {QStringLiteral("names"), names},
        {QStringLiteral("slots"), ships},
        {QStringLiteral("drawn_test"), TestToJson(report.drawnTest, true)},
        {QStringLiteral("won_test"), TestToJson(report.wonTest, true)},
        {QStringLiteral("slot_test"), TestToJson(report.slotTest, false)},
    };
}

}  // namespace sim
