#pragma once

#include <cstdint>

namespace model {

/** Index of one of the five ships, in fleet order; also the index of its player (number - 1). */
enum ShipKind : std::int32_t {
    Carrier = 0,
    Battleship = 1,
    Cruiser = 2,
    Submarine = 3,
    Destroyer = 4,
    NoShip = 5,
};

constexpr int kShipCount = 5;
/** A draw picks one player for each ship of the fleet. */
constexpr int kPlayerCount = kShipCount;

/** "C" -> Carrier ... "D" -> Destroyer; any other character, blank included, -> NoShip. */
ShipKind ShipKindOfLetter(char letter);

/** 1 -> "B", 2 -> "R", 3 -> "S", 4 -> "D"; every other value, 0 included, -> "C". */
char LetterOfShipKind(int kind);

}  // namespace model
