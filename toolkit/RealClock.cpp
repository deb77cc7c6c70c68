/*
 * Reads the steady clock in milliseconds, and waits either in Qt's event wait, cut short at the
 * deadline by a precise single-shot timer, or in a plain thread sleep.
 */
#include "toolkit/RealClock.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

namespace toolkit {

RealClock::RealClock() : wake_(std::make_unique<QTimer>()) {
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

RealClock::~RealClock() = default;

Tick RealClock::TickCount() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<Tick>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void RealClock::Idle(std::optional<Tick> deadline) {
    if (deadline) {
        // The gap is taken as a signed 32-bit count, so a deadline already passed comes out zero
        // or negative and returns at once without processing any events.
        const auto remaining = static_cast<std::int32_t>(*deadline - TickCount());
        if (remaining <= 0) return;
        // The single-shot timer is only there to end the event wait at the deadline.
        wake_->start(remaining);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Stopped so that a wake left armed by this wait cannot end a later wait early.
    wake_->stop();
}

void RealClock::Sleep(Tick deadline) {
    const auto remaining = static_cast<std::int32_t>(deadline - TickCount());
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
}

}  // namespace toolkit
