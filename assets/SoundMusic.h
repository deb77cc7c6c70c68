#pragma once

#include "assets/DspCore.h"

namespace assetgen {

/**
 * The dialogs' background music: a cheerful percussive groove, eight bars long. The player
 * restarts it every time it ends, so the last sample leads straight into the first: notes and
 * reverb that ring past the end are wrapped round to the start, and the cut lies on a zero
 * crossing just before the downbeat.
 */
dsp::Signal JungleLoop();

}  // namespace assetgen
