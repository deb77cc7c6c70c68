#pragma once

#include "toolkit/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace toolkit {

class Timer;

/** Keeps the toolkit's timers and fires the due ones when messages are processed. */
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /** Fires every enabled timer whose time has come, except those whose handler is running. */
    void FireDue();

    /** The earliest time a timer can fire next, if any timer can. */
    std::optional<Tick> NextDue() const;

    Tick Now() const { return clock_.TickCount(); }

    /** Every handler runs through the guard, which keeps an error in one from ending the loop. */
    using Guard = std::function<void(const std::function<void()>&)>;
    void SetGuard(Guard guard) { guard_ = std::move(guard); }

private:
    friend class Timer;
    std::uint64_t Register(Timer* timer);
    void Unregister(std::uint64_t id);

    const Clock& clock_;
    std::map<std::uint64_t, Timer*> timers_;  // ordered by id, so timers fire in creation order
    std::uint64_t nextId_ = 1;
    Guard guard_;
};

}  // namespace toolkit
