/*
 * Checks the seeded random source and half-even rounding. Random(n) must stay in [0, n) and reach
 * every value, and RandomReal must stay in [0, 1). The same salt and clock reading must replay one
 * sequence, while another salt or the next clock reading must not. Halves must round to their even
 * neighbour, so -1.5 goes to -2.
 */
#include "model/SeededRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using model::RoundHalfEven;
using model::SeededRandom;

// Keeps the draws in call order, so two whole sequences can be compared with one ==.
std::vector<int> Draws(SeededRandom& random, int n, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Random(n));
    return draws;
}

TEST(SeededRandom, StaysInRangeAndReachesEveryValue) {
    SeededRandom random(7);
    for (const int n : {1, 2, 5, 10, 100}) {
        std::set<int> seen;
        // Takes 200 draws per possible value, for example 20000 for n = 100, so a value that never
        // appears is very unlikely to be chance.
        for (int i = 0; i < 200 * n; ++i) {
            const int draw = random.Random(n);
            ASSERT_GE(draw, 0);
            ASSERT_LT(draw, n);
            seen.insert(draw);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), n) << "Random(" << n << ") missed values";
    }
    for (int i = 0; i < 1000; ++i) {
        const double real = random.RandomReal();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
    }
}

TEST(SeededRandom, TheSameClockReadingAndSaltReplayTheSameDraws) {
    SeededRandom first(42), second(42), otherSalt(43);
    first.Randomize(123456);
    second.Randomize(123456);
    otherSalt.Randomize(123456);
    const auto a = Draws(first, 10, 50);
    EXPECT_EQ(a, Draws(second, 10, 50));
    EXPECT_NE(a, Draws(otherSalt, 10, 50));

    SeededRandom later(42);
    later.Randomize(123457);
    // Randomizing first again with its old reading restarts its sequence, so the two sequences
    // differ only by a clock reading one apart.
    first.Randomize(123456);
    EXPECT_NE(Draws(later, 10, 50), Draws(first, 10, 50)) << "neighbouring clock readings must not give one game";
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

}  // namespace
