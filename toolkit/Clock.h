#pragma once

#include <cstdint>
#include <optional>

namespace toolkit {

/** A tick count in milliseconds that wraps around at 2^32, like the system's. */
using Tick = std::uint32_t;

/** True when tick `a` comes before tick `b`, allowing for the counter's wrap-around. */
constexpr bool TickBefore(Tick a, Tick b) { return static_cast<std::int32_t>(a - b) < 0; }

/**
 * The program's only source of time. Every wait, timer and animation reads this clock and
 * lets time pass through it, so a virtual clock can run a whole game without waiting.
 */
class Clock {
public:
    virtual ~Clock() = default;

    /** Milliseconds since an arbitrary start; wraps around. */
    virtual Tick TickCount() const = 0;

    /**
     * Lets time pass until `deadline`, or indefinitely when there is none, returning earlier as
     * soon as the window system delivers work (which may be handled inside the call).
     */
    virtual void Idle(std::optional<Tick> deadline) = 0;

    /** Lets time pass until `deadline` without handling any window-system work. */
    virtual void Sleep(Tick deadline) = 0;
};

}  // namespace toolkit
