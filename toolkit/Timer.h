#pragma once

#include "toolkit/Clock.h"

#include <cstdint>
#include <functional>

namespace toolkit {

class Scheduler;

/**
 * A periodic timer on the toolkit's clock. It fires from message processing only, never while
 * its own handler is still running (unless made re-entrant), and it may be destroyed from
 * inside its own handler.
 */
class Timer {
public:
    explicit Timer(Scheduler& scheduler, int intervalMs = 1000);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /** Changing the interval of a running timer restarts its period. */
    void SetInterval(int ms);
    int Interval() const { return interval_; }

    /** Enabling starts a full period from now; a timer with interval 0 never fires. */
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    /**
     * Lets the timer fire again inside its own handler, when that handler waits processing
     * messages and the timer was armed anew meanwhile: a handler that starts something over
     * then runs the new start inside the old one's wait, and the old one goes on after it.
     */
    void SetReentrant(bool reentrant) { reentrant_ = reentrant; }

    std::function<void()> OnTimer;

private:
    friend class Scheduler;
    void Restart();
    bool Running() const { return enabled_ && interval_ > 0; }

    Scheduler& scheduler_;
    std::uint64_t id_;
    int interval_;
    bool enabled_ = false;
    bool firing_ = false;
    bool reentrant_ = false;
    Tick due_ = 0;
};

}  // namespace toolkit
