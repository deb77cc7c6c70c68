#pragma once

// The show's synthesised effects. Each returns the raw mix, with its tail; loudness, edge fades
// and conversion to PCM are the catalogue's job, the same for every sound.

#include "assets/DspCore.h"

namespace assetgen {

dsp::Signal BugleCall();          ///< battle start: a lone bugle
dsp::Signal BattleStations();     ///< battle start: a brass section with drums
dsp::Signal MissWhoosh();         ///< a shell flies past and splashes down
dsp::Signal HitBoom();            ///< a shell strikes home
dsp::Signal ShipExplosion();      ///< a ship blows up: crack, blast and long rumble
dsp::Signal KamikazeDive();       ///< a diving plane's falling whine, then the impact
dsp::Signal ButtonClick();        ///< a push button pressed and released
dsp::Signal Congratulation();     ///< a short bright flourish
dsp::Signal Bubbles();            ///< someone going under
dsp::Signal TvStatic();           ///< a picture dissolving into snow, then the set clicking off
dsp::Signal Smash();              ///< something brittle shattering
dsp::Signal VanishSweep();        ///< a rising magical shimmer
dsp::Signal FastTaps();           ///< a quick run of drum taps ending on an accent
dsp::Signal GridBlip();           ///< one tick per line of the first grid
dsp::Signal FlagBlip();           ///< one tick per line of the second grid
dsp::Signal CartoonFlush();       ///< handle, rushing water, gurgle and a final bloop

}  // namespace assetgen
