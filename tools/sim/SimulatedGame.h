#pragma once

#include "GameReport.h"
#include "GameSettings.h"

#include <functional>

namespace toolkit {
struct Caches;
}  // namespace toolkit

namespace sim {

/**
 * Plays one game of the real program on a fresh virtual clock, with silent sound, a scripted
 * operator and its own generator seeded from the settings, and reports it. Nothing of the game is
 * carried from one call to the next, so a game replays alone from its seed; only the work kept in
 * `caches` (decoded pictures, laid-out text, files found usable) is shared, and it changes
 * nothing of what is shown. Needs a QApplication.
 */
GameReport PlaySimulatedGame(const GameSettings& settings, toolkit::Caches& caches);

/**
 * Plays `draws` draws one after another on one program, as at an event, and reports each as it
 * ends. Every draw's line carries the program's seed; only the whole run replays from it.
 * Stops at the first draw that fails, which is reported last.
 */
void PlaySimulatedDraws(const GameSettings& settings, toolkit::Caches& caches, int draws,
                        const std::function<void(const GameReport&)>& onReport);

}  // namespace sim
