/*
 * Each generator allocates a buffer sized from its length parameters, then fills it sample by
 * sample from t = i / kRate. It combines sines with AttackDecay or Bell envelopes, and the noisy
 * ones add caller-seeded Noise passed through a Biquad. Where the pitch moves during the note, the
 * phase is accumulated per sample so the glide stays continuous; fixed pitches use sin(2 pi f t)
 * directly. Most buffers span five or six decay constants, or the note length plus a release, so
 * the main envelope has largely died away by the last sample.
 */
#include "assets/DspInstruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen::dsp {

Signal Brass(double hz, double seconds, double brightness) {
    const double attack = 0.045;
    const double release = 0.07;
    // The buffer runs past the held length by the release, so the fade-out fits.
    const int count = Samples(seconds + release);
    Signal out(static_cast<std::size_t>(count));
    double carrier = 0;
    double modulator = 0;
    Biquad tone;
    // Cutoff at nine times the fundamental, capped at 7000 Hz: for 220 Hz that is 1980 Hz.
    tone.SetLowPass(std::min(hz * 9, 7000.0), 0.7);
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // Swell with a small overshoot, hold, then let go.
        double env = t < attack ? t / attack : 0.85 + 0.15 * std::exp(-(t - attack) / 0.08);
        // After seconds, the envelope is scaled by a half-cosine from 1 to 0 over the release,
        // then held at 0.
        if (t > seconds) {
            env *= 0.5 + 0.5 * std::cos(kPi * std::min(1.0, (t - seconds) / release));  // smooth, no kink to click
        }
        // Players lip up into a note, and a held note gets a gentle vibrato.
        const double scoop = 1 - 0.03 * std::exp(-t / 0.02);
        // Vibrato of 0.4% at 5.5 Hz fades in linearly from 0.15 s to 0.35 s. The scoop above
        // starts 3% flat and settles with a 20 ms time constant.
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2));
        const double f = hz * scoop * vibrato;
        // Modulator and carrier advance by the same step, a 1:1 ratio, so the FM sidebands fall on
        // harmonics of f.
        modulator += 2 * kPi * f / kRate;
        carrier += 2 * kPi * f / kRate;
        // The index follows env squared. On the 0.85 plateau it is about 0.72 of brightness, and
        // it shrinks quickly in the release.
        const double index = brightness * env * env;
        const double sample = std::sin(carrier + index * std::sin(modulator)) * env;
        out[static_cast<std::size_t>(i)] = tone.Process(static_cast<float>(sample));
    }
    return out;
}

Signal Membrane(double startHz, double endHz, double decay, double noise, std::uint64_t seed) {
    // Six decay constants long, so the body has fallen to e^-6, about 0.25%, by the end.
    const int count = Samples(decay * 6);
    Signal out(static_cast<std::size_t>(count));
    Noise random(seed);
    Biquad stick;
    // The stick noise is band-passed at six times the start pitch, capped at 6000 Hz.
    stick.SetBandPass(std::min(startHz * 6, 6000.0), 1.2);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // The pitch slides exponentially with time constant 0.35 × decay. With start 200, end 100
        // and decay 0.2, it is about 137 Hz at t 0.07 s.
        const double f = endHz + (startHz - endHz) * std::exp(-t / (decay * 0.35));
        phase += 2 * kPi * f / kRate;
        const double body = std::sin(phase) * AttackDecay(t, 0.001, decay);
        // The click decays with a 12 ms time constant regardless of decay.
        const double click = stick.Process(random.White()) * noise * AttackDecay(t, 0.0005, 0.012);
        out[static_cast<std::size_t>(i)] = static_cast<float>(body + click);
    }
    return out;
}

Signal Snare(double rattleDecay, std::uint64_t seed) {
    // Never shorter than 0.1 s, however small rattleDecay is.
    const int count = Samples(std::max(0.1, rattleDecay * 5));
    Signal out(static_cast<std::size_t>(count));
    Noise random(seed);
    Biquad rattle;
    rattle.SetBandPass(3200, 0.8);
    Biquad low;
    low.SetHighPass(900, 0.7);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // The body pitch starts at 245 Hz and falls toward 185 Hz with a 10 ms time constant,
        // while the body itself dies with a 30 ms constant.
        phase += 2 * kPi * (185 + 60 * std::exp(-t / 0.01)) / kRate;
        const double body = 0.6 * std::sin(phase) * AttackDecay(t, 0.001, 0.03);
        // Both noise layers draw from the one generator, so the seed fixes the whole hit.
        const double snares = 0.9 * (rattle.Process(random.White()) * 1.5 + low.Process(random.White()) * 0.4) *
                              AttackDecay(t, 0.001, rattleDecay);
        out[static_cast<std::size_t>(i)] = static_cast<float>(body + snares);
    }
    return out;
}

Signal Marimba(double hz, double decay) {
    const int count = Samples(decay * 6);
    Signal out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // Overtones at 3.93 and 9.2 times the fundamental die in 0.18 and 0.06 of decay. For 440
        // Hz they sit at about 1729 Hz and 4048 Hz, leaving the fundamental alone in the tail.
        double sample = std::sin(2 * kPi * hz * t) * AttackDecay(t, 0.002, decay);
        sample += 0.35 * std::sin(2 * kPi * hz * 3.93 * t) * AttackDecay(t, 0.001, decay * 0.18);
        sample += 0.12 * std::sin(2 * kPi * hz * 9.2 * t) * AttackDecay(t, 0.0005, decay * 0.06);
        out[static_cast<std::size_t>(i)] = static_cast<float>(sample);
    }
    return out;
}

Signal Chime(double hz, double decay) {
    struct Partial {
        double ratio, gain, life;
    };
    constexpr Partial kPartials[] = {{1.0, 1.0, 1.0}, {2.76, 0.5, 0.6}, {5.40, 0.3, 0.35}, {8.93, 0.18, 0.2}};
    const int count = Samples(decay * 5);
    Signal out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        double sample = 0;
        for (const Partial& p : kPartials) {
            // Partials at or above 0.45 of the sample rate are left out. At 2000 Hz the 5.40
            // partial would be 10800 Hz, over 9922.5, so only the lowest two ring.
            if (hz * p.ratio < kRate * 0.45) {
                sample += p.gain * std::sin(2 * kPi * hz * p.ratio * t) * AttackDecay(t, 0.001, decay * p.life);
            }
        }
        // Halved because the partial gains add up to almost 2.
        out[static_cast<std::size_t>(i)] = static_cast<float>(sample * 0.5);
    }
    return out;
}

Signal PluckBass(double hz, double seconds) {
    // 50 ms past the note leaves room for the 12 ms exponential release.
    const int count = Samples(seconds + 0.05);
    Signal out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        double env = AttackDecay(t, 0.004, 0.35);
        if (t > seconds) {
            env *= std::exp(-(t - seconds) / 0.012);
        }
        // The 2nd and 3rd harmonics get extra level that dies with an 80 ms time constant, so the
        // pluck starts bright and settles to a rounder tone.
        const double bright = std::exp(-t / 0.08);
        const double w = 2 * kPi * hz * t;
        const double sample = std::sin(w) + (0.35 + 0.3 * bright) * std::sin(2 * w) + 0.25 * bright * std::sin(3 * w);
        out[static_cast<std::size_t>(i)] = static_cast<float>(sample * env * 0.7);
    }
    return out;
}

Signal Shaker(double seconds, std::uint64_t seed) {
    const int count = Samples(seconds);
    Signal out(static_cast<std::size_t>(count));
    Noise random(seed);
    Biquad band;
    band.SetBandPass(6500, 1.5);
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // The square root of Bell rises faster than Bell itself, and the exponential pulls the
        // peak earlier. The envelope still reaches zero at seconds because Bell does.
        const double env = std::pow(Bell(t, seconds), 0.5) * std::exp(-t / (seconds * 0.6));
        out[static_cast<std::size_t>(i)] = static_cast<float>(band.Process(random.White()) * env * 1.6);
    }
    return out;
}

Signal Tick(double hz, double decay) {
    const int count = Samples(decay * 6);
    Signal out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // The 0.4 ms attack gives a sharp onset, and the buffer lasts six decay constants.
        out[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2 * kPi * hz * t) * AttackDecay(t, 0.0004, decay));
    }
    return out;
}

Signal Bubble(double hz, double decay, double rise) {
    const int count = Samples(decay * 5);
    Signal out(static_cast<std::size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        // The frequency grows linearly with time: with rise 2, it is 1.2 times hz after 0.1 s.
        // Accumulating the phase keeps the glide free of jumps.
        phase += 2 * kPi * hz * (1 + rise * t) / kRate;
        out[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(phase) * AttackDecay(t, 0.002, decay));
    }
    return out;
}

}  // namespace assetgen::dsp
