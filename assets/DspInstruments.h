#pragma once

// Single notes and hits that the effects and the music are assembled from. Each returns one
// note from its onset to the end of its tail, ready for MixInto or MixWrapped.

#include "assets/DspCore.h"

#include <cstdint>

namespace assetgen::dsp {

/**
 * A brass note by two-operator FM: the modulation index follows the loudness, so the note
 * brightens as it swells, which is what makes it read as brass rather than organ.
 * `brightness` is the peak modulation index (about 2 mellow .. 6 blaring).
 */
Signal Brass(double hz, double seconds, double brightness);

/** A tuned drum: a sine falling from `startHz` to `endHz`, with a stick noise on top. */
Signal Membrane(double startHz, double endHz, double decay, double noise, std::uint64_t seed);

/** A snare hit: a short body tone and a longer rattle of band-passed noise. */
Signal Snare(double rattleDecay, std::uint64_t seed);

/** A wooden bar struck with a soft mallet (partials at the ratios of a tuned marimba bar). */
Signal Marimba(double hz, double decay);

/** A bell or glass ring: inharmonic partials, the high ones dying first. */
Signal Chime(double hz, double decay);

/** A round, plucked bass note. */
Signal PluckBass(double hz, double seconds);

/** High, band-passed noise with a short swell: a shaker or maraca stroke. */
Signal Shaker(double seconds, std::uint64_t seed);

/** A short pure tick, like claves or a wood block. */
Signal Tick(double hz, double decay);

/** A single bubble: a sine whose pitch rises as it decays, as a bubble's resonance does. */
Signal Bubble(double hz, double decay, double rise);

}  // namespace assetgen::dsp
