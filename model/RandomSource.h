#pragma once

#include <cstdint>

namespace model {

/**
 * The program's one source of chance. Everything random asks it, in a stated order, so a
 * test can replay a game from a seed or script the draws one by one.
 */
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /** A uniform integer in 0 .. n-1; 0 when n <= 0. */
    virtual int Random(int n) = 0;

    /** A uniform real in [0, 1). */
    virtual double RandomReal() = 0;

    /** Starts a fresh sequence from the clock's reading; a scripted source may ignore it. */
    virtual void Randomize(unsigned clockTicks) = 0;

    /**
     * Starts the sequence of a draw from its seed: the same seed gives the same draws, which is
     * what lets a recorded draw be played again. A scripted source may ignore it.
     */
    virtual void SeedDraw(std::uint64_t seed) = 0;
};

}  // namespace model
