#pragma once

#include "model/RandomSource.h"

#include <cstdint>
#include <random>

namespace model {

/**
 * The product's generator: a Mersenne twister. Seeding it twice with the same value replays
 * the same draws, which is what lets the simulator repeat a whole game.
 */
class SeededRandom final : public RandomSource {
public:
    /**
     * `salt` is mixed into every seed taken from the clock: the program uses the time of day,
     * the simulator a seed of the operator's, so the same seed on a virtual clock replays a run.
     */
    explicit SeededRandom(std::uint32_t salt = 0) : salt_(salt) { Seed(salt); }

    /** Restarts the sequence from `seed`. */
    void Seed(std::uint32_t seed);

    int Random(int n) override;
    double RandomReal() override;
    void Randomize(unsigned clockTicks) override;
    void SeedDraw(std::uint64_t seed) override;

private:
    std::uint32_t salt_;
    std::mt19937 engine_;
};

/** Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0). */
int RoundHalfEven(double value);

}  // namespace model
