/*
 * Plays 3000 computer battles, one per seed. The test fails if any battle breaks a checked rule or
 * does not sink every ship exactly once within 100 shots.
 */
#include "ComputerBattle.h"

#include "model/SeededRandom.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using model::kShipCount;
using model::LetterOfShipKind;
using testing_support::BattleRecord;
using testing_support::PlayComputerBattle;

// Empty when the battle went as the turn engine relies on, else what went wrong.
std::string Problems(const BattleRecord& record) {
    std::ostringstream problems;
    for (const std::string& breach : record.breaches) problems << "  " << breach << "\n";
    if (!record.breaches.empty()) return problems.str();  // the battle stopped at the breach
    // A count of 0 means the ship was still afloat at the shot limit; 2 or more means its sinking
    // was reported again.
    for (int kind = 0; kind < kShipCount; ++kind)
        if (record.timesSunk[kind] != 1)
            problems << "  " << LetterOfShipKind(kind) << " sunk " << record.timesSunk[kind] << " times in "
                     << record.shots << " shots\n";
    return problems.str();
}

TEST(ComputerBattle, OnThousandsOfRandomFleetsEveryShipIsSunkOnceWithin100ShotsAndNoTargetIsKnownAlready) {
    constexpr int kBattles = 3000;
    constexpr int kReported = 3;
    int failed = 0;
    for (int seed = 1; seed <= kBattles; ++seed) {
        model::SeededRandom random(seed);
        const BattleRecord record = PlayComputerBattle(random);
        const std::string problems = Problems(record);
        if (problems.empty()) continue;
        // Only the first three failing seeds are described, which keeps the output short; every
        // failure is still counted.
        if (++failed <= kReported) ADD_FAILURE() << "battle with seed " << seed << ":\n" << problems;
    }
    EXPECT_EQ(failed, 0) << "battles that went wrong, out of " << kBattles;
}

}  // namespace
