#pragma once

#include "toolkit/VirtualClock.h"

#include <functional>

namespace sim {

/**
 * A virtual clock with a camera on it: whenever time passes, in an idle wait or in a busy one,
 * it stops at every multiple of the frame interval (counted from its start) that the passage
 * reaches and hands that moment to the camera. A busy wait handles nothing, so no timer of the
 * program's could take those pictures; yet that is when a scene's last frame is held for the
 * room to see.
 *
 * The camera only looks: it runs while the program is parked inside the wait, so it must not
 * let the program handle anything. Nothing about the program's timing changes with or without
 * a camera, so a seed plays the same game either way.
 */
class FilmingClock final : public toolkit::Clock {
public:
    /** Called with the time of the shot, as milliseconds since the clock's start. */
    using Camera = std::function<void(toolkit::Tick sinceStart)>;

    explicit FilmingClock(toolkit::Tick start = 0) : start_(start), clock_(start) {}

    /** Starts (or with no camera, stops) filming every `everyMs` milliseconds, which must be at least 1. */
    void Film(toolkit::Tick everyMs, Camera camera);

    toolkit::Tick TickCount() const override { return clock_.TickCount(); }
    void Idle(std::optional<toolkit::Tick> deadline) override;
    void Sleep(toolkit::Tick deadline) override;

private:
    /** Lets time run to `deadline`, stopping for every shot on the way; an earlier deadline is no passage. */
    void PassTo(toolkit::Tick deadline);

    toolkit::Tick start_;
    toolkit::VirtualClock clock_;
    toolkit::Tick everyMs_ = 0;
    Camera camera_;
    // A camera that itself waited would film inside its own shot.
    bool shooting_ = false;
};

}  // namespace sim
