#include "assets/SoundMusic.h"

#include "assets/DspInstruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {

using namespace dsp;

namespace {

// 126 beats a minute makes a sixteenth exactly 2625 samples, so every note lands on a whole
// sample and the loop length is exact.
constexpr int kSixteenth = 2625;
constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;
constexpr int kLoopSamples = kSixteenth * kStepsPerBar * kBars;

struct Chord {
    int root;  ///< MIDI note in the octave above middle C
    bool minor;
};

// I - IV - V - I, vi - IV - V - I.
constexpr std::array<Chord, kBars> kChords = {{{60, false}, {65, false}, {67, false}, {60, false},
                                               {69, true}, {65, false}, {67, false}, {60, false}}};

/** A chord tone counted up from the chord's root: 0 root, 1 third, 2 fifth, 3 root an octave up... */
double LadderNote(const Chord& chord, int rung) {
    const int tones[3] = {0, chord.minor ? 3 : 4, 7};
    const int base = chord.root + 12 <= 78 ? chord.root + 12 : chord.root;
    return base + 12 * (rung / 3) + tones[rung % 3];
}

int StepSample(int bar, int step) { return (bar * kStepsPerBar + step) * kSixteenth; }

/** A two-note bird call from the canopy. */
Signal BirdCall() {
    Signal out;
    for (int chirp = 0; chirp < 2; ++chirp) {
        Signal one(static_cast<std::size_t>(Samples(0.09)));
        double phase = 0;
        for (std::size_t i = 0; i < one.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            phase += 2 * kPi * (2100 + 1300 * t / 0.09 + 120 * std::sin(2 * kPi * 40 * t)) / kRate;
            one[i] = static_cast<float>(std::sin(phase) * Bell(t, 0.09));
        }
        MixInto(out, one, Samples(chirp * 0.13), chirp == 0 ? 0.8F : 1.0F);
    }
    return out;
}

}  // namespace

Signal JungleLoop() {
    Signal loop(static_cast<std::size_t>(kLoopSamples), 0.0F);
    Noise feel(141);
    // Small, fixed wobbles in loudness keep the machine from sounding like one.
    const auto humanise = [&](float gain) { return gain * static_cast<float>(feel.Between(0.85, 1.05)); };

    const Signal kick = Membrane(115, 48, 0.11, 0.3, 1);
    const Signal congaLow = Membrane(210, 185, 0.12, 0.5, 2);
    const Signal congaHigh = Membrane(330, 305, 0.07, 0.7, 3);
    const Signal bongo = Membrane(560, 520, 0.04, 0.8, 4);
    const Signal clave = Tick(2500, 0.02);
    const Signal bird = BirdCall();

    // Riff shapes as rungs of the chord ladder, on an eight-note rhythm; the answer phrase in the
    // second half climbs higher.
    constexpr int kRiffSteps[8] = {0, 2, 3, 6, 8, 10, 12, 14};
    constexpr int kCallShape[8] = {2, 1, 2, 3, 2, 1, 0, 1};
    constexpr int kAnswerShape[8] = {3, 4, 3, 2, 4, 3, 2, 1};
    constexpr int kBassSteps[6] = {0, 3, 6, 8, 11, 14};
    constexpr int kBassOffsets[6] = {0, 0, 7, 12, 7, 0};
    // Son clave, three then two, across each pair of bars.
    constexpr int kClave[2][3] = {{0, 6, 12}, {4, 8, -1}};

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar)];
        for (int step = 0; step < kStepsPerBar; ++step) {
            const int at = StepSample(bar, step);
            MixWrapped(loop, Shaker(0.07, 1000 + static_cast<std::uint64_t>(bar * 16 + step)), at,
                       humanise(step % 4 == 2 ? 0.4F : 0.2F));
            if (step % 4 == 1) {
                MixWrapped(loop, bongo, at, humanise(0.22F));
            }
        }
        for (const int step : {0, 8}) {
            MixWrapped(loop, kick, StepSample(bar, step), humanise(0.9F));
        }
        for (const int step : {3, 6, 10, 11, 14}) {
            MixWrapped(loop, congaHigh, StepSample(bar, step), humanise(step == 10 ? 0.25F : 0.45F));
        }
        for (const int step : {7, 15}) {
            MixWrapped(loop, congaLow, StepSample(bar, step), humanise(0.5F));
        }
        if (bar % 4 == 3) {  // a tom fill into every fourth downbeat
            MixWrapped(loop, congaLow, StepSample(bar, 13), humanise(0.45F));
            MixWrapped(loop, congaHigh, StepSample(bar, 12), humanise(0.4F));
        }
        for (const int step : kClave[bar % 2]) {
            if (step >= 0) {
                MixWrapped(loop, clave, StepSample(bar, step), humanise(0.28F));
            }
        }
        for (int k = 0; k < 6; ++k) {
            const double note = chord.root - 24 + kBassOffsets[k];
            MixWrapped(loop, PluckBass(NoteHz(note), 1.6 * kSixteenth / kRate), StepSample(bar, kBassSteps[k]),
                       humanise(0.55F));
        }
        const int* shape = bar < 4 ? kCallShape : kAnswerShape;
        for (int k = 0; k < 8; ++k) {
            if (bar % 4 == 3 && k >= 6) {
                break;  // leave room for the fill
            }
            MixWrapped(loop, Marimba(NoteHz(LadderNote(chord, shape[k])), 0.16), StepSample(bar, kRiffSteps[k]),
                       humanise(0.45F));
        }
        // Soft off-beat chord stabs fill out the harmony.
        for (const int step : {4, 12}) {
            for (int rung = 0; rung < 3; ++rung) {
                MixWrapped(loop, Marimba(NoteHz(LadderNote(chord, rung) - 12), 0.09), StepSample(bar, step), humanise(0.09F));
            }
        }
    }
    MixWrapped(loop, bird, StepSample(3, 10), 0.12F);
    MixWrapped(loop, bird, StepSample(7, 2), 0.1F);

    // Reverb over the loop twice, keeping the second pass: by then the room is already ringing
    // with the end of the loop, exactly as it will be when the player starts over.
    Reverb room(1.1, 0.7, 0.45);
    Signal wet(loop.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            wet[i] = room.Process(loop[i]);
        }
    }
    for (std::size_t i = 0; i < loop.size(); ++i) {
        loop[i] += 0.22F * wet[i];
    }

    // Start the file on the quietest zero crossing just before the downbeat, so the very first
    // play starts without a click too.
    const std::size_t length = loop.size();
    std::size_t best = 0;
    float bestLevel = 1e9F;
    for (std::size_t i = length - static_cast<std::size_t>(Samples(0.03)); i < length; ++i) {
        const float before = loop[i - 1];
        const float here = loop[i];
        if ((before <= 0) != (here <= 0) && std::abs(before) + std::abs(here) < bestLevel) {
            bestLevel = std::abs(before) + std::abs(here);
            best = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
    return loop;
}

}  // namespace assetgen
