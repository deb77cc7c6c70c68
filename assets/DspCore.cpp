/*
 * Implements the shared sound toolkit: sample and pitch conversion, a seeded xorshift noise
 * source, biquad and one-pole filters, a comb-and-all-pass reverb, envelope shapes, and operations
 * on whole signals that mix, reverb, saturate, trim, fade, normalise and convert to and from
 * 16-bit PCM. The filters and the reverb keep state between Process calls, so each instance must
 * be fed one signal's samples in order. Most buffer operations work in place on a Signal;
 * TrimSilence and the two PCM converters return new vectors instead.
 */
#include "assets/DspCore.h"

#include <algorithm>
#include <cmath>

namespace assetgen::dsp {

// Rounds to the nearest whole sample: 0.5 s gives 11025 samples at 22 050 Hz.
int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Equal temperament with twelve notes per octave: note 81 is one octave above 69, so it gives 880
// Hz.
double NoteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// The seed is multiplied and offset in wrapping 64-bit arithmetic before use, so seed 0 does not
// itself give a zero state.
Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {
    if (state_ == 0) {
        state_ = 1;  // xorshift never leaves zero
    }
}

double Noise::Uniform() {
    // Three xorshift steps advance the state. The multiply after them only scrambles the returned
    // value and is never stored back.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t mixed = state_ * 0x2545F4914F6CDD1DULL;
    // The shift keeps the top 53 bits, which a double holds exactly, and the scale maps them into
    // [0, 1), never reaching 1.
    return static_cast<double>(mixed >> 11) * (1.0 / 9007199254740992.0);
}

// Every coefficient is divided by a0, so Process can use the difference equation with a leading
// output coefficient of 1. a0 itself is not stored.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
    // The cutoff is clamped to between 10 Hz and 0.45 of the sample rate (9922.5 Hz), so w stays
    // below pi.
    const double w = 2 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
    const double w = 2 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
    const double w = 2 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Direct form I. Past inputs and outputs survive a retune, so a swept filter changes its tone
// without resetting.
float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// a_ sets how far the output moves toward each new input. Before SetCutoff is called it is 1, and
// the filter passes its input unchanged.
void OnePole::SetCutoff(double hz) { a_ = 1 - std::exp(-2 * kPi * hz / kRate); }

float OnePole::Process(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

Reverb::Reverb(double size, double feedback, double damping)
    : feedback_(static_cast<float>(feedback)), damping_(static_cast<float>(damping)) {
    // Mutually prime lengths (in samples at 22 050 Hz) so the echoes do not pile up into a pitch.
    for (const int length : {557, 593, 641, 677, 709, 751}) {
        // Each comb length is scaled by size but kept at one sample or more, so a tiny size still
        // gives a usable line.
        combs_.push_back({std::vector<float>(static_cast<std::size_t>(std::max(1.0, length * size)), 0.0F)});
    }
    // The all-pass lengths are fixed and do not scale with size.
    for (const int length : {113, 173, 241}) {
        allPasses_.push_back({std::vector<float>(static_cast<std::size_t>(length), 0.0F)});
    }
}

float Reverb::Process(float x) {
    float sum = 0;
    for (Comb& comb : combs_) {
        // Each comb reads the sample written one line-length ago and low-passes it into store
        // (damping 0 passes it straight through). It then writes the input plus that filtered echo
        // times feedback back into the same slot.
        const float delayed = comb.line[comb.at];
        comb.store = delayed * (1 - damping_) + comb.store * damping_;
        comb.line[comb.at] = x + comb.store * feedback_;
        comb.at = (comb.at + 1) % comb.line.size();
        sum += delayed;
    }
    // The comb outputs are averaged, not summed, before the all-pass chain.
    float y = sum / static_cast<float>(combs_.size());
    for (AllPass& pass : allPasses_) {
        const float delayed = pass.line[pass.at];
        // Each all-pass uses gain 0.5 both forward and back, which spreads the echoes out in time.
        const float input = y + delayed * 0.5F;
        pass.line[pass.at] = input;
        pass.at = (pass.at + 1) % pass.line.size();
        y = delayed - input * 0.5F;
    }
    return y;
}

// Example with attack 0.01 and decay 0.2: at t 0.005 the value is 0.5, and at t 0.21 it is e^-1,
// about 0.37. With attack 0, no t of 0 or more takes the ramp branch, so nothing divides by zero.
double AttackDecay(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

double Bell(double t, double length) {
    if (t < 0 || t > length) {
        return 0;
    }
    // Reaches 1 at length / 2 and falls to 0 at both ends with zero slope.
    const double s = std::sin(kPi * t / length);
    return s * s;
}

void MixInto(Signal& dest, std::span<const float> src, int offset, float gain) {
    // A negative offset starts src at sample 0 rather than dropping its first samples.
    const std::size_t start = static_cast<std::size_t>(std::max(0, offset));
    if (dest.size() < start + src.size()) {
        dest.resize(start + src.size(), 0.0F);
    }
    for (std::size_t i = 0; i < src.size(); ++i) {
        dest[start + i] += src[i] * gain;
    }
}

void MixWrapped(Signal& dest, std::span<const float> src, int offset, float gain) {
    if (dest.empty()) {
        return;
    }
    const std::size_t length = dest.size();
    // The offset is taken modulo the loop length. A src longer than the loop wraps around more
    // than once and adds onto itself.
    std::size_t at = static_cast<std::size_t>(offset) % length;
    for (const float sample : src) {
        dest[at] += sample * gain;
        at = (at + 1) % length;
    }
}

void AddReverb(Signal& signal, double size, double feedback, double damping, float wet,
               double tailSeconds) {
    // The tail is appended first so the reverb has silent samples to ring into.
    signal.resize(signal.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0F);
    Reverb room(size, feedback, damping);
    for (float& sample : signal) {
        // room.Process sees the dry sample before the wet part is added, so the wet output never
        // feeds back through this loop.
        sample += wet * room.Process(sample);
    }
}

void Saturate(Signal& signal, float drive) {
    // Dividing by tanh(drive) keeps full scale at full scale. With drive 2, input 1 maps to 1 and
    // input 0.5 maps to tanh(1)/tanh(2), about 0.79.
    const float norm = std::tanh(drive);
    for (float& sample : signal) {
        sample = std::tanh(sample * drive) / norm;
    }
}

Signal TrimSilence(std::span<const float> signal, float threshold, double marginSeconds) {
    float peak = 0;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    // All-zero input is returned whole.
    if (peak == 0) {
        return Signal(signal.begin(), signal.end());
    }
    // Example: peak 0.8 and threshold 0.01 give a floor of 0.008. The margin is then added back on
    // both sides, clipped to the signal's bounds.
    const float floor = peak * threshold;
    std::size_t first = 0;
    while (first < signal.size() && std::abs(signal[first]) < floor) {
        ++first;
    }
    std::size_t last = signal.size();
    while (last > first && std::abs(signal[last - 1]) < floor) {
        --last;
    }
    const auto margin = static_cast<std::size_t>(Samples(marginSeconds));
    first = first > margin ? first - margin : 0;
    last = std::min(signal.size(), last + margin);
    return Signal(signal.begin() + static_cast<std::ptrdiff_t>(first),
                  signal.begin() + static_cast<std::ptrdiff_t>(last));
}

void TrimTail(Signal& signal, float threshold) {
    float peak = 0;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    // Only the end is cut. An all-zero signal is kept whole because no sample is below a zero
    // floor.
    std::size_t end = signal.size();
    while (end > 0 && std::abs(signal[end - 1]) < peak * threshold) {
        --end;
    }
    signal.resize(end);
}

void FadeEdges(Signal& signal, double inSeconds, double outSeconds) {
    const auto apply = [&](std::size_t length, auto indexOf) {
        length = std::min(length, signal.size());
        for (std::size_t i = 0; i < length; ++i) {
            // The gain runs from 0 at i = 0 up to just under 1 at i = length - 1. The out-fade
            // uses the same curve counted back from the last sample, and on a short signal the two
            // fades multiply where they overlap.
            const double gain = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(length));
            signal[indexOf(i)] *= static_cast<float>(gain);
        }
    };
    apply(static_cast<std::size_t>(Samples(inSeconds)), [](std::size_t i) { return i; });
    apply(static_cast<std::size_t>(Samples(outSeconds)),
          [&](std::size_t i) { return signal.size() - 1 - i; });
}

void Normalize(Signal& signal, float peak) {
    float largest = 0;
    for (const float sample : signal) {
        largest = std::max(largest, std::abs(sample));
    }
    if (largest == 0) {
        return;
    }
    // Example: largest 0.5 and peak 0.89 give a gain of 1.78.
    const float gain = peak / largest;
    for (float& sample : signal) {
        sample *= gain;
    }
}

std::vector<std::int16_t> ToPcm16(std::span<const float> signal) {
    std::vector<std::int16_t> out;
    out.reserve(signal.size());
    for (const float sample : signal) {
        const long value = std::lround(static_cast<double>(sample) * 32767.0);
        // Clamping to ±32767 keeps the range symmetric, so -32768 is never written.
        out.push_back(static_cast<std::int16_t>(std::clamp(value, -32767L, 32767L)));
    }
    return out;
}

Signal FromPcm16(std::span<const std::int16_t> samples) {
    Signal out;
    out.reserve(samples.size());
    for (const std::int16_t sample : samples) {
        // The divisor 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        out.push_back(static_cast<float>(sample) / 32768.0F);
    }
    return out;
}

}  // namespace assetgen::dsp
