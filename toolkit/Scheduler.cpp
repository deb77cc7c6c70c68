#include "toolkit/Scheduler.h"

#include "toolkit/Timer.h"

#include <vector>

namespace toolkit {

std::uint64_t Scheduler::Register(Timer* timer) {
    const auto id = nextId_++;
    timers_[id] = timer;
    return id;
}

void Scheduler::Unregister(std::uint64_t id) { timers_.erase(id); }

void Scheduler::FireDue() {
    // Handlers may create or destroy timers (their own included), so walk a snapshot of ids
    // and look each one up again before touching it.
    std::vector<std::uint64_t> ids;
    ids.reserve(timers_.size());
    for (const auto& [id, timer] : timers_) ids.push_back(id);

    for (const auto id : ids) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;
        Timer* timer = it->second;
        const Tick now = clock_.TickCount();
        if (!timer->Running() || (timer->firing_ && !timer->reentrant_) || TickBefore(now, timer->due_)) continue;

        // A late timer fires once and starts a fresh period, as a message-based timer does.
        timer->due_ = now + static_cast<Tick>(timer->interval_);
        const bool wasFiring = timer->firing_;
        timer->firing_ = true;
        auto handler = timer->OnTimer;  // a copy survives the timer's destruction inside it
        if (handler) {
            if (guard_)
                guard_(handler);
            else
                handler();
        }
        if (auto again = timers_.find(id); again != timers_.end()) again->second->firing_ = wasFiring;
    }
}

std::optional<Tick> Scheduler::NextDue() const {
    std::optional<Tick> next;
    for (const auto& [id, timer] : timers_) {
        if (!timer->Running() || (timer->firing_ && !timer->reentrant_)) continue;
        if (!next || TickBefore(timer->due_, *next)) next = timer->due_;
    }
    return next;
}

}  // namespace toolkit
