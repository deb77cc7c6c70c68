#pragma once

#include "toolkit/Clock.h"

#include <QString>

#include <array>
#include <optional>

namespace presentation {

/**
 * How fast the battle and its scenes play: the design's own timing, or every wait, glide and
 * frame of them at one proportion of it. Only the show's timing follows it. What a draw decides
 * never does, the sounds keep their pitch and length, and what waits for the operator waits as
 * long as the operator takes.
 */
enum class Pace { Full, Brisk, Leisurely };

/** Every pace, in the order Options > Pace offers them. */
inline constexpr std::array<Pace, 3> kPaces{Pace::Full, Pace::Brisk, Pace::Leisurely};

/**
 * `designMs` of the design's timing at `pace`, to the nearest millisecond. No wait stays no wait,
 * and a wait of any length never becomes none.
 */
toolkit::Tick Paced(Pace pace, toolkit::Tick designMs);

/**
 * A flashing's step at `pace`: slower when the show is, never quicker than designed. A name or
 * title flashing faster than a few times a second is hard on some people in the room.
 */
toolkit::Tick FlashPaced(Pace pace, toolkit::Tick designMs);

/** The name the settings and the simulator's command line know a pace by: full, brisk, leisurely. */
QString PaceName(Pace pace);

/** The pace of that name, exactly as PaceName gives it; none for any other text. */
std::optional<Pace> PaceNamed(const QString& name);

/** The pace's item in Options > Pace, with its access letter, in the program's language. */
QString PaceCaption(Pace pace);

}  // namespace presentation
