#pragma once

#include "toolkit/Clock.h"

namespace toolkit {

/**
 * Time that passes only when the program would wait: idling or sleeping jumps straight to the
 * deadline. A whole game then runs in a fraction of a second, the same way every time. Used by
 * the tests and the headless simulator.
 */
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Tick start = 0) : now_(start) {}

    Tick TickCount() const override { return now_; }
    void Idle(std::optional<Tick> deadline) override;
    void Sleep(Tick deadline) override;

    /** Moves time forward by `ms` milliseconds. */
    void Advance(Tick ms) { now_ += ms; }

private:
    Tick now_;
};

}  // namespace toolkit
