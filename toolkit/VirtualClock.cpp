#include "toolkit/VirtualClock.h"

namespace toolkit {

void VirtualClock::Idle(std::optional<Tick> deadline) {
    // With no deadline nothing would ever wake a virtual wait, so it returns at once.
    if (deadline && TickBefore(now_, *deadline)) now_ = *deadline;
}

void VirtualClock::Sleep(Tick deadline) {
    if (TickBefore(now_, deadline)) now_ = deadline;
}

}  // namespace toolkit
