/*
 * Draws the five players of an evening from a list, by one of two rules. NamesOf turns the
 * editor's text into trimmed, non-blank names for PickFromNames. PickFromLines works on the lines
 * as given, with its own retry and repeat rules, so that draws recorded by it replay to the same
 * names. PickFive chooses between the two by the rule, and each pick takes numbers from the shared
 * RandomSource in a fixed order, so the same random numbers always give the same five.
 */
#include "evening/PlayerDraw.h"

#include "model/ShipKind.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace evening {

namespace {
// The number of blank reads each pick in PickFromLines may make before the draw fails; redraws of
// a repeated line in picks 3 to 5 do not spend it.
constexpr int kTriesPerPick = 100;

const char* const kOnlyBlankLines = QT_TRANSLATE_NOOP("PlayerDraw", "There are only blank lines in the text file.");
const char* const kTooFewInTheFile =
    QT_TRANSLATE_NOOP("PlayerDraw", "There must be at least 5 names in the text file.");
}  // namespace

// Under the Lines rule only an empty string is blank, so a line of spaces can be drawn; under
// Names a string of nothing but spaces is blank too.
bool IsBlank(const QString& candidate, DrawRule rule) {
    return rule == DrawRule::Lines ? candidate.isEmpty() : candidate.trimmed().isEmpty();
}

QStringList NamesOf(const QString& text) {
    QStringList names;
    // trimmed() also removes a trailing '\r', so Windows line ends leave no trace: "Ann\r\n
    // \nBob" gives Ann and Bob.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!IsBlank(name, DrawRule::Names)) names.append(name);
    }
    return names;
}

DrawOutcome PickFromNames(const QStringList& names, model::RandomSource& random) {
    DrawOutcome outcome;
    const int n = static_cast<int>(names.size());
    if (n < model::kPlayerCount) {
        // With no names the blank-lines message is given; with one name up to kPlayerCount - 1
        // names the too-few message is given, and no pick is made.
        outcome.error = n == 0 ? kOnlyBlankLines : kTooFewInTheFile;
        return outcome;
    }
    std::vector<int> picks;
    for (int pick = 1; pick <= model::kPlayerCount; ++pick) {
        // A repeat is drawn again until a new index comes up; with at least kPlayerCount names an
        // unpicked index always remains.
        int r = random.Random(n);
        while (std::find(picks.begin(), picks.end(), r) != picks.end()) r = random.Random(n);
        picks.push_back(r);
        outcome.names << names[r];
    }
    return outcome;
}

DrawOutcome PickFive(const QStringList& candidates, DrawRule rule, model::RandomSource& random) {
    return rule == DrawRule::Lines ? PickFromLines(candidates, random) : PickFromNames(candidates, random);
}

DrawOutcome PickFromLines(const QStringList& lines, model::RandomSource& random) {
    const int n = static_cast<int>(lines.size());
    // A line number past the end reads as blank, as pick 2 may ask for one.
    const auto read = [&](int r) { return r < n ? lines[r] : QString(); };
    DrawOutcome outcome;
    std::vector<int> picks;
    for (int pick = 1; pick <= model::kPlayerCount; ++pick) {
        bool found = false;
        for (int tries = 0; tries < kTriesPerPick && !found; ++tries) {
            int r = random.Random(n);
            // Pick 2 does not redraw a repeat: it takes the next line, which may lie past the end
            // and read as blank. With 8 lines and pick 1 at 7, a second 7 becomes 8, reads empty
            // and costs a try.
            if (pick == 2 && r == picks[0]) r = picks[0] + 1;
            if (pick >= 3) {
                while (std::find(picks.begin(), picks.end(), r) != picks.end()) r = random.Random(n);
            }
            if (!IsBlank(read(r), DrawRule::Lines)) {
                picks.push_back(r);
                outcome.names << read(r);
                found = true;
            }
        }
        if (!found) {
            // When pick 1 fails, no non-empty line turned up in 100 tries; when a later pick
            // fails, the list has too few usable lines.
            outcome.error = QCoreApplication::translate("PlayerDraw", pick == 1 ? kOnlyBlankLines : kTooFewInTheFile);
            return outcome;
        }
    }
    return outcome;
}

}  // namespace evening
