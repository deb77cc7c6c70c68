#pragma once

// Small building blocks for synthesising the show's sounds at build time. Everything works on
// float signals at kSampleRate, roughly in -1..1, and is deterministic: noise comes from seeded
// generators, never from the clock, so every build writes the same bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace assetgen::dsp {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRate = 22050.0;

using Signal = std::vector<float>;

/** Whole samples in `seconds`, rounded. */
int Samples(double seconds);

/** Frequency of a MIDI note number (69 = A4 = 440 Hz). */
double NoteHz(double midiNote);

/** A small, fast, seeded generator: the same seed gives the same noise on every build. */
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    /** Uniform in [0, 1). */
    double Uniform();
    /** Uniform in [lo, hi). */
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    /** White noise sample in [-1, 1). */
    float White() { return static_cast<float>(2.0 * Uniform() - 1.0); }

private:
    std::uint64_t state_;
};

/** Two-pole filter (RBJ cookbook). Coefficients may be retuned every sample for sweeps. */
class Biquad {
public:
    void SetLowPass(double hz, double q);
    void SetHighPass(double hz, double q);
    /** Constant 0 dB peak gain at the centre. */
    void SetBandPass(double hz, double q);
    float Process(float x);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/** One-pole low-pass, cheap enough to smooth noise into rumble. */
class OnePole {
public:
    void SetCutoff(double hz);
    float Process(float x);

private:
    double a_ = 1, y_ = 0;
};

/** A plain Schroeder room: enough depth to keep dry synthesis from sounding boxed in. */
class Reverb {
public:
    /** `size` scales the delay lengths (1 = a mid-sized hall); `damping` in 0..1 dulls the tail. */
    Reverb(double size, double feedback, double damping);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_;
    float damping_;
};

/** Linear rise over `attack` seconds then exponential fall with time constant `decay`. */
double AttackDecay(double t, double attack, double decay);

/** Sine-squared rise and fall over [0, length]; zero outside. */
double Bell(double t, double length);

/** Adds `src` times `gain` into `dest` from sample `offset`, growing `dest` if needed. */
void MixInto(Signal& dest, std::span<const float> src, int offset, float gain = 1.0F);

/** Adds `src` into a loop of dest.size() samples, wrapping what runs past the end to the start. */
void MixWrapped(Signal& dest, std::span<const float> src, int offset, float gain = 1.0F);

/** Passes `signal` through a reverb and mixes `wet` of it back in, keeping the tail. */
void AddReverb(Signal& signal, double size, double feedback, double damping, float wet,
               double tailSeconds);

/** Soft saturation: adds weight to booms and brass without hard clipping. */
void Saturate(Signal& signal, float drive);

/** Drops the quiet head and tail (below `threshold` of the peak), keeping `marginSeconds`. */
Signal TrimSilence(std::span<const float> signal, float threshold, double marginSeconds);

/** Cuts the tail where it has died away below `threshold` of the peak for good. */
void TrimTail(Signal& signal, float threshold);

/** Raised-cosine fade in and out, so no sound starts or stops with a click. */
void FadeEdges(Signal& signal, double inSeconds, double outSeconds);

/** Scales so the largest magnitude is `peak` (e.g. 0.89 for about -1 dBFS). Silence is left as is. */
void Normalize(Signal& signal, float peak);

/** Rounds to 16-bit PCM, saturating at full scale. */
std::vector<std::int16_t> ToPcm16(std::span<const float> signal);

/** Reads 16-bit PCM as floats in -1..1. */
Signal FromPcm16(std::span<const std::int16_t> samples);

/**
 * Plays `signal` back at a speed that changes over time (`speedAt` of the output position in
 * seconds, 1 = unchanged), with linear interpolation: pitch glides for voices and whines.
 */
template <typename SpeedFn>
Signal Varispeed(std::span<const float> signal, SpeedFn speedAt) {
    Signal out;
    double position = 0;
    while (position + 1 < static_cast<double>(signal.size())) {
        const auto index = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(index);
        out.push_back(static_cast<float>(signal[index] * (1 - frac) + signal[index + 1] * frac));
        position += speedAt(static_cast<double>(out.size()) / kRate);
    }
    return out;
}

}  // namespace assetgen::dsp
