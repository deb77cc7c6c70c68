#include "FilmingClock.h"

namespace sim {

void FilmingClock::Film(toolkit::Tick everyMs, Camera camera) {
    everyMs_ = everyMs;
    camera_ = std::move(camera);
}

void FilmingClock::Idle(std::optional<toolkit::Tick> deadline) {
    // With no deadline a virtual wait returns at once: no time passes, so there is nothing to film.
    if (deadline) PassTo(*deadline);
}

void FilmingClock::Sleep(toolkit::Tick deadline) { PassTo(deadline); }

void FilmingClock::PassTo(toolkit::Tick deadline) {
    if (!camera_ || everyMs_ == 0 || shooting_) {
        clock_.Sleep(deadline);
        return;
    }
    // Shots fall on whole multiples of the interval since the start; the moment a passage starts
    // from was already filmed as the end of the one before, so only later ones are taken here.
    // The screen during the passage is what the program left it at, and stays so up to the very
    // deadline: the program only acts again once the wait has returned.
    for (;;) {
        const toolkit::Tick sinceStart = clock_.TickCount() - start_;
        const toolkit::Tick shot = clock_.TickCount() + (everyMs_ - sinceStart % everyMs_);
        if (toolkit::TickBefore(deadline, shot)) break;
        clock_.Sleep(shot);
        shooting_ = true;
        camera_(shot - start_);
        shooting_ = false;
    }
    clock_.Sleep(deadline);
}

}  // namespace sim
