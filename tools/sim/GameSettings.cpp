#include "GameSettings.h"

#include "model/SeededRandom.h"

namespace sim {

std::int64_t ResolveMoment(const Moment& moment, std::uint32_t seed, std::uint32_t salt, std::int64_t spanMs) {
    if (!moment.random) return moment.ms;
    // A generator of its own, so the program's draws for the game are the same with or without it.
    model::SeededRandom draw(seed ^ salt);
    return draw.Random(static_cast<int>(spanMs));
}

}  // namespace sim
