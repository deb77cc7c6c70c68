#include "model/SeededRandom.h"

#include <cmath>

namespace model {

void SeededRandom::Seed(std::uint32_t seed) { engine_.seed(seed); }

int SeededRandom::Random(int n) {
    if (n <= 0) return 0;
    // Multiply-shift maps a 32-bit draw onto 0..n-1 with one draw per call, so the number of
    // draws consumed never depends on the values drawn.
    const std::uint64_t draw = engine_();
    return static_cast<int>((draw * static_cast<std::uint64_t>(n)) >> 32);
}

double SeededRandom::RandomReal() {
    return static_cast<double>(engine_()) / 4294967296.0;
}

void SeededRandom::Randomize(unsigned clockTicks) {
    // The multiplier spreads neighbouring tick values far apart before they meet the salt.
    Seed(salt_ ^ static_cast<std::uint32_t>(clockTicks * 2654435761u));
}

void SeededRandom::SeedDraw(std::uint64_t seed) {
    // Both halves count: two draws whose seeds differ only in the high half must differ.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, whose default is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace model
