#pragma once

#include "toolkit/Clock.h"

#include <memory>

class QTimer;

namespace toolkit {

/** The monotonic system clock; idling blocks in the window system's event wait. */
class RealClock final : public Clock {
public:
    RealClock();
    ~RealClock() override;

    Tick TickCount() const override;
    void Idle(std::optional<Tick> deadline) override;
    void Sleep(Tick deadline) override;

private:
    std::unique_ptr<QTimer> wake_;
};

}  // namespace toolkit
