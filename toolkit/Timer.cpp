/*
 * Registers each timer with its scheduler for the timer's whole life, and restarts its period from
 * now whenever its interval or enabled state actually changes.
 */
#include "toolkit/Timer.h"

#include "toolkit/Scheduler.h"

namespace toolkit {

Timer::Timer(Scheduler& scheduler, int intervalMs)
    : scheduler_(scheduler), id_(scheduler.Register(this)), interval_(intervalMs) {}

Timer::~Timer() { scheduler_.Unregister(id_); }

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

// A negative interval counts as zero here.
void Timer::Restart() { due_ = scheduler_.Now() + static_cast<Tick>(interval_ > 0 ? interval_ : 0); }

}  // namespace toolkit
