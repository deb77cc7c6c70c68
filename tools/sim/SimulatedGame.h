#pragma once

#include "GameReport.h"
#include "GameSettings.h"

namespace sim {

/**
 * Plays one game of the real program on a fresh virtual clock, with silent sound, a scripted
 * operator and its own generator seeded from the settings, and reports it. Nothing is carried
 * from one call to the next, so a game replays alone from its seed. Needs a QApplication.
 */
GameReport PlaySimulatedGame(const GameSettings& settings);

}  // namespace sim
