#pragma once

#include "model/RandomSource.h"
#include "model/ShipKind.h"

#include <array>
#include <string>
#include <vector>

namespace testing_support {

/** What one computer-only battle did, and where the computer opponent broke its promises. */
struct BattleRecord {
    int shots = 0;
    std::array<int, model::kShipCount> timesSunk{};  // "S" results, by ship kind
    int deepestNesting = 0;
    std::vector<std::string> breaches;  // the first few rule breaches; empty when all held
};

enum class BattleChecks { On, Off };

/**
 * Sets up a random left fleet as a new game does, then lets the computer opponent fire at it in
 * the turn engine's rhythm of aimed shots and forced picks, without kamikaze runs, until no ship
 * cell is left unshot or `shotLimit` shots have been fired. With the checks on, every shot is
 * also held against the opponent's promises; the breaches end up in the record.
 */
BattleRecord PlayComputerBattle(model::RandomSource& random, BattleChecks checks = BattleChecks::On,
                                int shotLimit = 100);

}  // namespace testing_support
