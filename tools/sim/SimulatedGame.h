#pragma once

#include "GameReport.h"
#include "GameSettings.h"

#include <functional>

namespace sim {

/**
 * Plays one game of the real program on a fresh virtual clock, with silent sound, a scripted
 * operator and its own generator seeded from the settings, and reports it. Nothing is carried
 * from one call to the next, so a game replays alone from its seed. Needs a QApplication.
 */
GameReport PlaySimulatedGame(const GameSettings& settings);

/**
 * Plays `draws` draws one after another on one program, as at an event, and reports each as it
 * ends. Every draw's line carries the program's seed; only the whole run replays from it.
 * Stops at the first draw that fails, which is reported last.
 */
void PlaySimulatedDraws(const GameSettings& settings, int draws,
                        const std::function<void(const GameReport&)>& onReport);

}  // namespace sim
