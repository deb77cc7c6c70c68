/*
 * Builds each of the game's sound effects as a float Signal from the dsp building blocks: brass
 * voices, drums, ticks, chimes, bubbles, filtered noise and reverb. The public functions each
 * start from a fresh mix and layer these parts at fixed times; every Noise source gets its own
 * fixed seed. Two private helpers are shared. Blast gives the explosion body used by HitBoom,
 * ShipExplosion and KamikazeDive, and AddDebris scatters the landing clicks. The results are left
 * raw: the catalogue's Effect wrapper pads, trims, normalizes, fades and converts them.
 */
#include "assets/SoundEffects.h"

#include "assets/DspInstruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assetgen {

using namespace dsp;

namespace {

// Turns an int sample index into the vector's index type; callers pass counts or offsets worked
// out from non-negative times.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

/** Adds a brass chord (all notes the same length) at `start` seconds. */
void BrassChord(Signal& mix, std::initializer_list<double> notes, double start, double seconds,
                double brightness, float gain) {
    // Each note is its own Brass voice starting on the same sample, so the chord's level grows
    // with its note count. For example, five notes at 0.28 can add up to 1.4 where they line up.
    for (const double note : notes) {
        MixInto(mix, Brass(NoteHz(note), seconds, brightness), Samples(start), gain);
    }
}

/**
 * An explosion's body: a sharp crack, a blast whose muffling closes in as it spreads, and a
 * low rumble with a falling sub-boom. `seconds` sets how long it rolls on.
 */
Signal Blast(double seconds, double weight, std::uint64_t seed) {
    // Every layer below reads its time from the same sample index, so the layers stay aligned.
    const int count = Samples(seconds);
    Signal out(At(count));
    Noise random(seed);
    Biquad crackFilter;
    crackFilter.SetHighPass(1200, 0.7);
    OnePole blastA, blastB, rumbleA, rumbleB, flutter;
    rumbleA.SetCutoff(140);
    rumbleB.SetCutoff(140);
    flutter.SetCutoff(6);
    double subPhase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        const float white = random.White();
        const double crack = crackFilter.Process(white) * AttackDecay(t, 0.001, 0.035);
        // The blast's low-pass closes over time. At t = 0 the cutoff is 3450 Hz. With seconds =
        // 0.9 the time constant is 0.162 s, so by then it is about 250 + 1177 = 1427 Hz, and it
        // settles towards 250 Hz.
        const double cutoff = 250 + 3200 * std::exp(-t / (0.18 * seconds));
        blastA.SetCutoff(cutoff);
        blastB.SetCutoff(cutoff);
        // Two one-pole stages in series give a steeper roll-off than one; the decay is scaled by
        // `seconds` so longer blasts ring longer.
        const double blast = blastB.Process(blastA.Process(white)) * AttackDecay(t, 0.004, 0.22 * seconds) * 2.2;
        // A slowly wandering gain turns the steady rumble into rolling, billowing thunder.
        const double billow = 0.6 + 3.0 * std::abs(flutter.Process(random.White()));
        const double rumble = rumbleB.Process(rumbleA.Process(white)) * AttackDecay(t, 0.03, 0.38 * seconds) *
                              billow * 9.0 * weight;
        // The sub-boom falls from 92 Hz at t = 0 towards 32 Hz. Adding up the phase, rather than
        // computing it from t, keeps the falling pitch free of jumps.
        subPhase += 2 * kPi * (32 + 60 * std::exp(-t / 0.12)) / kRate;
        const double sub = std::sin(subPhase) * AttackDecay(t, 0.002, 0.2 * seconds) * 0.8 * weight;
        out[At(i)] = static_cast<float>(0.9 * crack + blast + rumble + sub);
    }
    // Fade-out only, over the last quarter of the buffer.
    FadeEdges(out, 0.0, 0.25 * seconds);  // the rumble is still rolling when the buffer ends
    return out;
}

/** Scattered bits landing after a blast: short clicks thinning out over `seconds`. */
void AddDebris(Signal& mix, double start, double seconds, int pieces, float gain, std::uint64_t seed) {
    Noise random(seed);
    for (int n = 0; n < pieces; ++n) {
        // Raising the uniform draw to 1.8 bunches landings near the start: a draw of 0.5 lands at
        // about 0.29 of `seconds`.
        const double when = start + seconds * std::pow(random.Uniform(), 1.8);
        const double hz = random.Between(900, 3500);
        MixInto(mix, Tick(hz, random.Between(0.003, 0.012)), Samples(when),
                gain * static_cast<float>(random.Between(0.3, 1.0)));
    }
}

}  // namespace

Signal BugleCall() {
    // A B-flat bugle has no valves: only the 3rd to 6th harmonics of its tube are playable.
    constexpr double kTube = 116.54;
    // Each note's pitch is kTube times its harmonic: 3, 4, 5 and 6 give about 350, 466, 583 and
    // 699 Hz.
    struct Note {
        int harmonic;
        double beats;
    };
    constexpr Note kCall[] = {{3, 1}, {3, 1}, {4, 1}, {5, 3}, {4, 1}, {5, 1}, {6, 3}, {5, 1},
                              {4, 1}, {5, 1}, {6, 8}};
    // The call has 22 beats, so at 0.115 s a beat it lasts about 2.53 s after the 0.02 s lead-in.
    constexpr double kBeat = 0.115;
    Signal mix;
    double t = 0.02;
    for (const Note& note : kCall) {
        const double length = note.beats * kBeat;
        // Tongued, slightly detached notes; the last one is held and swells.
        MixInto(mix, Brass(kTube * note.harmonic, length * 0.86, note.beats > 4 ? 5.0 : 4.2), Samples(t),
                note.beats > 4 ? 1.0F : 0.85F);
        t += length;
    }
    // Saturation comes before the reverb, so the reverb tail stays undistorted.
    Saturate(mix, 1.3F);
    AddReverb(mix, 1.4, 0.78, 0.35, 0.45F, 0.7);
    return mix;
}

Signal BattleStations() {
    // u is the pickup spacing in seconds. Each phrase has three pickup chords u apart, then a held
    // chord with a drum hit at 3u. The first holds at 0.395 s and the second at 1.195 s.
    constexpr double u = 0.125;
    Signal mix;
    const auto phrase = [&](double start, std::initializer_list<double> pickup, std::initializer_list<double> held) {
        for (int k = 0; k < 3; ++k) {
            BrassChord(mix, pickup, start + k * u, u * 0.75, 5.0, 0.32F);
        }
        BrassChord(mix, held, start + 3 * u, 0.38, 6.0, 0.34F);
        MixInto(mix, Membrane(95, 78, 0.35, 0.4, 11), Samples(start + 3 * u), 0.9F);
    };
    phrase(0.02, {67, 64, 60}, {72, 67, 64, 48});
    phrase(0.82, {69, 65, 60}, {74, 69, 65, 50});
    // The final pickups land at 1.62 and 1.745 s, and the closing chord at 1.87 s.
    BrassChord(mix, {71, 67, 62}, 1.62, u * 0.75, 5.0, 0.32F);
    BrassChord(mix, {71, 67, 62}, 1.62 + u, u * 0.75, 5.0, 0.32F);
    BrassChord(mix, {76, 72, 67, 60, 48}, 1.62 + 2 * u, 0.85, 6.5, 0.32F);
    MixInto(mix, Membrane(100, 80, 0.3, 0.5, 12), Samples(1.62 + 2 * u), 1.1F);
    // A snare roll builds under the second phrase and the final pickups.
    for (int k = 0; k < 24; ++k) {
        const double when = 0.82 + k * 0.04;
        MixInto(mix, Snare(0.05, 100 + static_cast<std::uint64_t>(k)), Samples(when),
                0.10F + 0.012F * static_cast<float>(k % 12));
    }
    MixInto(mix, Snare(0.2, 99), Samples(1.62 + 2 * u), 0.5F);
    Saturate(mix, 1.5F);
    AddReverb(mix, 1.3, 0.75, 0.4, 0.35F, 0.6);
    return mix;
}

Signal MissWhoosh() {
    const double whooshLength = 0.55;
    // The buffer is 1.4 s long: it holds the whoosh and the splash, which starts at 0.5 s and runs
    // for 0.9 s.
    Signal mix(At(Samples(1.4)));
    Noise random(21);
    Biquad air;
    for (int i = 0; i < Samples(whooshLength); ++i) {
        const double t = i / kRate;
        // The pitch of the rush rises as the shell closes in and drops as it passes.
        const double closeness = Bell(t, whooshLength);
        // With closeness at 1 the band centre is 3100 Hz before 55% of the whoosh and 2320 Hz
        // after it. That drop is the pass.
        air.SetBandPass(500 + 2600 * std::pow(closeness, 2.0) * (t < whooshLength * 0.55 ? 1.0 : 0.7), 2.2);
        mix[At(i)] += static_cast<float>(air.Process(random.White()) * std::pow(closeness, 1.4) * 1.2);
    }
    const double splash = 0.5;
    Biquad spray;
    spray.SetHighPass(700, 0.7);
    Biquad body;
    body.SetLowPass(2500, 0.7);
    for (int i = 0; i < Samples(0.9); ++i) {
        const double t = i / kRate;
        // A sharp decay plus a slower one at 30%. The min() term fades the last 0.2 s of the 0.9 s
        // splash in a straight line; at t = 0.8 it gives 0.5.
        const double env = (AttackDecay(t, 0.008, 0.16) + 0.3 * AttackDecay(t, 0.05, 0.35)) * std::min(1.0, (0.9 - t) / 0.2);
        mix[At(Samples(splash) + i)] += static_cast<float>(body.Process(spray.Process(random.White())) * env * 1.3);
    }
    MixInto(mix, Membrane(140, 55, 0.09, 0.2, 22), Samples(splash), 0.8F);
    // Falling drops: tiny bubbles popping up through the spray.
    for (int n = 0; n < 14; ++n) {
        // Drops land between 0.58 and 1.28 s and bunch towards the early end.
        const double when = splash + 0.08 + 0.7 * std::pow(random.Uniform(), 1.5);
        MixInto(mix, Bubble(random.Between(900, 2400), random.Between(0.012, 0.03), 8), Samples(when),
                static_cast<float>(random.Between(0.08, 0.22)));
    }
    AddReverb(mix, 0.8, 0.6, 0.5, 0.2F, 0.3);
    return mix;
}

Signal HitBoom() {
    // A shorter, lighter blast than the ship's; the membrane adds the low thump at sample 0.
    Signal mix = Blast(0.9, 0.7, 31);
    MixInto(mix, Membrane(170, 42, 0.22, 0.8, 32), 0, 1.4F);
    Saturate(mix, 2.2F);
    AddReverb(mix, 1.0, 0.6, 0.5, 0.2F, 0.3);
    return mix;
}

Signal ShipExplosion() {
    Signal mix = Blast(2.2, 1.0, 41);
    // Secondary blasts as the magazines go up.
    MixInto(mix, Blast(1.2, 0.6, 42), Samples(0.32), 0.55F);
    MixInto(mix, Blast(0.9, 0.5, 43), Samples(0.78), 0.4F);
    MixInto(mix, Membrane(120, 34, 0.5, 0.6, 44), 0, 1.2F);
    AddDebris(mix, 0.15, 1.2, 30, 0.12F, 45);
    Saturate(mix, 1.8F);
    AddReverb(mix, 1.6, 0.72, 0.55, 0.25F, 0.4);
    return mix;
}

Signal KamikazeDive() {
    const double dive = 2.15;
    Signal mix(At(Samples(dive)));
    Noise random(51);
    Biquad wind;
    double whinePhase = 0;
    double enginePhase = 0;
    for (int i = 0; i < Samples(dive); ++i) {
        const double t = i / kRate;
        const double progress = t / dive;
        // It comes closer all the way down, so it only ever gets louder.
        const double approach = 0.25 + 0.75 * std::pow(progress, 1.6);
        // The whine falls from 1450 Hz to 1450 × 0.45 ≈ 653 Hz by the end, with a 6.5 Hz vibrato
        // of ±0.6%.
        const double whineHz = 1450 * (1 - 0.55 * std::pow(progress, 1.3)) * (1 + 0.006 * std::sin(2 * kPi * 6.5 * t));
        whinePhase += 2 * kPi * whineHz / kRate;
        const double whine = std::sin(whinePhase) + 0.25 * std::sin(2 * whinePhase);
        const double engineHz = 95 * (1 + 0.35 * progress);
        enginePhase += 2 * kPi * engineHz / kRate;
        double engine = 0;
        // Harmonics 1 to 6 at 1/h amplitude give a buzzy, saw-like engine; its base rises from 95
        // to about 128 Hz.
        for (int h = 1; h <= 6; ++h) {
            engine += std::sin(h * enginePhase) / h;
        }
        engine *= 0.6 + 0.4 * std::sin(2 * kPi * 22 * t);  // propeller beat
        wind.SetBandPass(700 + 1800 * progress, 1.5);
        const double rush = wind.Process(random.White()) * 1.5;
        // The wind rush is scaled by progress, so it is silent at the start and fullest at impact.
        mix[At(i)] = static_cast<float>(approach * (0.45 * whine + 0.22 * engine + 0.5 * rush * progress));
    }
    // Fade-in only; the end stays at full level so the dive runs straight into the impact.
    FadeEdges(mix, 0.15, 0.0);
    Signal impact = Blast(0.9, 0.8, 52);
    MixInto(impact, Membrane(160, 40, 0.15, 0.8, 53), 0, 1.3F);
    // The impact starts 10 ms before the dive buffer ends, so there is no gap between them.
    MixInto(mix, impact, Samples(dive - 0.01), 1.6F);
    AddDebris(mix, dive + 0.05, 0.5, 12, 0.1F, 54);
    Saturate(mix, 1.6F);
    AddReverb(mix, 1.2, 0.65, 0.5, 0.2F, 0.3);
    return mix;
}

Signal ButtonClick() {
    Signal mix(At(Samples(0.075)));
    Noise random(61);
    Biquad snap;
    snap.SetHighPass(2500, 0.7);
    // A 6 ms burst of high-passed noise, whose envelope is spent within a couple of milliseconds.
    for (int i = 0; i < Samples(0.006); ++i) {
        mix[At(i)] += static_cast<float>(snap.Process(random.White()) * AttackDecay(i / kRate, 0.0003, 0.0015));
    }
    MixInto(mix, Tick(2300, 0.004), 0, 0.8F);
    MixInto(mix, Tick(1500, 0.006), 0, 0.4F);
    // A second, higher tick 38 ms later makes the click two-part.
    MixInto(mix, Tick(2900, 0.003), Samples(0.038), 0.45F);
    return mix;
}

Signal Congratulation() {
    Signal mix;
    const double step = 0.085;
    const double arpeggio[] = {72, 76, 79};
    // Three notes 85 ms apart at 0.01, 0.095 and 0.18 s. The chord and the longer snare then land
    // together at 0.265 s.
    for (int k = 0; k < 3; ++k) {
        MixInto(mix, Brass(NoteHz(arpeggio[k]), step * 0.8, 4.5), Samples(0.01 + k * step), 0.45F);
    }
    BrassChord(mix, {84, 79, 76, 72, 60}, 0.01 + 3 * step, 0.6, 5.0, 0.28F);
    MixInto(mix, Snare(0.06, 71), Samples(0.01 + 2 * step), 0.25F);
    MixInto(mix, Snare(0.25, 72), Samples(0.01 + 3 * step), 0.45F);
    // Sparkle on top of the held chord.
    const double sparkle[] = {96, 100, 103, 108};
    for (int k = 0; k < 4; ++k) {
        MixInto(mix, Chime(NoteHz(sparkle[k]), 0.35), Samples(0.3 + k * 0.06), 0.18F);
    }
    AddReverb(mix, 1.2, 0.72, 0.4, 0.35F, 0.6);
    return mix;
}

Signal Bubbles() {
    const double length = 2.4;
    Signal mix(At(Samples(length + 0.2)));
    Noise random(81);
    // The first gulp is the biggest; then smaller and fewer bubbles as the air runs out.
    MixInto(mix, Bubble(260, 0.09, 4), Samples(0.02), 0.9F);
    MixInto(mix, Bubble(330, 0.08, 4), Samples(0.14), 0.7F);
    // size sets both pitch and length: 0 gives 380 Hz for 50 ms, and 1 gives 1480 Hz for 20 ms.
    // The gain factor falls from about 1.06 at 0.1 s to about 0.23 at the latest time, 2.1 s.
    for (int n = 0; n < 70; ++n) {
        const double when = 0.1 + (length - 0.4) * std::pow(random.Uniform(), 1.4);
        const double size = random.Uniform();
        const double hz = 380 + 1100 * size;
        MixInto(mix, Bubble(hz, 0.05 - 0.03 * size, random.Between(2, 6)), Samples(when),
                static_cast<float>(random.Between(0.25, 0.6) * (1.1 - when / length)));
    }
    OnePole lowA, lowB, wobble;
    lowA.SetCutoff(260);
    lowB.SetCutoff(260);
    wobble.SetCutoff(4);
    for (int i = 0; i < Samples(length); ++i) {
        const double t = i / kRate;
        // Noise twice low-passed at 260 Hz, with a 4 Hz wandering gain from 0.5 upwards, gives the
        // irregular gurgle.
        const double gurgle = lowB.Process(lowA.Process(random.White())) * (0.5 + 8 * std::abs(wobble.Process(random.White())));
        // The Bell shape is scaled down in a straight line from 1 to 0.5 across the bed.
        mix[At(i)] += static_cast<float>(gurgle * 4.0 * Bell(t, length) * (1.0 - 0.5 * t / length));
    }
    AddReverb(mix, 0.7, 0.55, 0.6, 0.15F, 0.2);
    return mix;
}

Signal TvStatic() {
    const double length = 2.5;
    Signal mix(At(Samples(length + 0.3)));
    Noise random(91);
    Biquad hiss;
    hiss.SetLowPass(6500, 0.7);
    double level = 1.0;
    double humPhase = 0;
    for (int i = 0; i < Samples(length); ++i) {
        const double t = i / kRate;
        // A new reception level is drawn every 45 ms and held until the next draw.
        if (i % Samples(0.045) == 0) {
            level = random.Between(0.55, 1.0);  // reception flutters
        }
        humPhase += 2 * kPi * 60 / kRate;
        // The phase fraction times 2 minus 1 is a sawtooth from −1 to 1 at 60 Hz, scaled to ±0.12.
        const double buzz = 0.12 * (std::fmod(humPhase / (2 * kPi), 1.0) * 2 - 1);  // mains buzz
        double crackle = 0;
        // About one sample in 400 gets a random spike.
        if (random.Uniform() < 0.0025) {
            crackle = random.Between(-1.2, 1.2);
        }
        const double swell = std::min(1.0, t / 0.08);
        mix[At(i)] = static_cast<float>(swell * (0.55 * level * hiss.Process(random.White()) + buzz + crackle));
    }
    // The set clicks off with a falling zip.
    const int tail = Samples(length - 0.02);
    Signal zip(At(Samples(0.22)));
    double phase = 0;
    for (std::size_t i = 0; i < zip.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The zip's pitch starts at 1890 Hz and falls towards 90 Hz with a 50 ms time constant.
        phase += 2 * kPi * (1800 * std::exp(-t / 0.05) + 90) / kRate;
        zip[i] = static_cast<float>(std::sin(phase) * AttackDecay(t, 0.002, 0.06) * 0.5);
    }
    for (int i = 0; i < Samples(0.03); ++i) {
        mix[At(tail + i)] *= static_cast<float>(1.0 - i / static_cast<double>(Samples(0.03)));
    }
    for (std::size_t i = At(tail + Samples(0.03)); i < mix.size(); ++i) {
        mix[i] = 0;
    }
    MixInto(mix, zip, tail, 1.0F);
    MixInto(mix, Tick(900, 0.004), tail, 0.5F);
    return mix;
}

Signal Smash() {
    Signal mix(At(Samples(1.3)));
    Noise random(101);
    Biquad crash;
    crash.SetBandPass(2600, 0.9);
    for (int i = 0; i < Samples(0.5); ++i) {
        const double t = i / kRate;
        mix[At(i)] += static_cast<float>(crash.Process(random.White()) * AttackDecay(t, 0.002, 0.09) * 2.0);
    }
    MixInto(mix, Membrane(190, 75, 0.12, 1.0, 102), 0, 0.9F);
    // Shards ringing and tinkling as they come down.
    for (int n = 0; n < 34; ++n) {
        // The shards fall within the first 0.9 s, bunched early. Gain drops with time: a shard at
        // 0.9 s is scaled by 0.37.
        const double when = 0.9 * std::pow(random.Uniform(), 1.7);
        MixInto(mix, Chime(random.Between(1800, 5200), random.Between(0.04, 0.22)), Samples(when),
                static_cast<float>(random.Between(0.15, 0.45) * (1.0 - 0.7 * when)));
    }
    AddDebris(mix, 0.05, 0.8, 20, 0.2F, 103);
    AddReverb(mix, 1.0, 0.65, 0.4, 0.25F, 0.3);
    return mix;
}

Signal VanishSweep() {
    Signal mix(At(Samples(1.1)));
    Noise random(111);
    Biquad air;
    const double sweep = 0.8;
    for (int i = 0; i < Samples(sweep); ++i) {
        const double t = i / kRate;
        // The band centre rises exponentially from 400 Hz to 8000 Hz over 0.8 s, and the high Q
        // keeps it narrow.
        air.SetBandPass(400 * std::pow(20.0, t / sweep), 5);
        mix[At(i)] += static_cast<float>(air.Process(random.White()) * Bell(t, sweep) * 1.4);
    }
    // A rising harp-like run on a whole-tone scale, which sounds properly uncanny.
    for (int k = 0; k < 18; ++k) {
        // Eighteen notes, each two steps apart, from 67 to 101, 38 ms apart, with gain rising from
        // 0.14 to about 0.28. Five more continue from 103 at 0.7 s.
        MixInto(mix, Chime(NoteHz(67 + 2 * k), 0.25), Samples(0.02 + k * 0.038), 0.14F + 0.008F * static_cast<float>(k));
    }
    for (int k = 0; k < 5; ++k) {
        MixInto(mix, Chime(NoteHz(103 + 2 * k), 0.3), Samples(0.7 + k * 0.03), 0.12F);
    }
    AddReverb(mix, 1.6, 0.8, 0.3, 0.5F, 0.6);
    return mix;
}

Signal FastTaps() {
    Signal mix;
    double when = 0.01;
    double gap = 0.075;
    for (int k = 0; k < 14; ++k) {
        const float accent = k % 2 == 0 ? 0.5F : 0.38F;  // right hand leads
        MixInto(mix, Snare(0.04, 121 + static_cast<std::uint64_t>(k)), Samples(when), accent + 0.015F * static_cast<float>(k));
        when += gap;
        // Each gap is 5% shorter than the last, down to a 45 ms floor: 75, 71.25, 67.7 ms and so
        // on. The floor is reached after ten taps.
        gap = std::max(0.045, gap * 0.95);
    }
    // A 30 ms pause sets the closing hit apart from the roll.
    when += 0.03;
    MixInto(mix, Snare(0.14, 140), Samples(when), 1.0F);
    MixInto(mix, Membrane(110, 55, 0.15, 0.3, 141), Samples(when), 1.0F);
    AddReverb(mix, 1.0, 0.6, 0.4, 0.25F, 0.35);
    return mix;
}

Signal GridBlip() {
    Signal mix(At(Samples(0.07)));
    double phase = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch glides from 1300 Hz down to 950 Hz with a 10 ms time constant, under a 14 ms
        // decay.
        phase += 2 * kPi * (950 + 350 * std::exp(-t / 0.01)) / kRate;
        mix[i] = static_cast<float>((std::sin(phase) + 0.2 * std::sin(2 * phase)) * AttackDecay(t, 0.002, 0.014));
    }
    return mix;
}

Signal FlagBlip() {
    Signal mix(At(Samples(0.085)));
    // Two rising hollow beeps: odd harmonics only, like a square wave with the edges rounded.
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The first beep is 660 Hz for 35 ms and the second 990 Hz. `local` restarts the envelope
        // so each beep gets its own attack.
        const double hz = t < 0.035 ? 660 : 990;
        const double local = t < 0.035 ? t : t - 0.035;
        const double w = 2 * kPi * hz * t;
        const double tone = std::sin(w) + std::sin(3 * w) / 5 + std::sin(5 * w) / 15;
        mix[i] = static_cast<float>(tone * AttackDecay(local, 0.002, 0.012) * 0.8);
    }
    return mix;
}

Signal CartoonFlush() {
    Signal mix(At(Samples(2.0)));
    Noise random(131);
    // The handle.
    MixInto(mix, Tick(420, 0.01), Samples(0.01), 0.7F);
    MixInto(mix, Membrane(160, 120, 0.03, 1.0, 132), Samples(0.01), 0.6F);
    MixInto(mix, Tick(650, 0.008), Samples(0.09), 0.4F);
    // The rush of water, swirling round the bowl and slowing down.
    const double rushStart = 0.12;
    const double rushLength = 1.35;
    Biquad swirl;
    Biquad spray;
    spray.SetHighPass(3000, 0.7);
    for (int i = 0; i < Samples(rushLength); ++i) {
        const double t = i / kRate;
        // The band centre swings ±350 Hz around 700 Hz at a rate that slows as the rush goes on,
        // while it drifts 250 Hz lower.
        const double turn = 2 * kPi * (4.5 - 2.0 * t / rushLength) * t;
        swirl.SetBandPass(700 + 350 * std::sin(turn) - 250 * t / rushLength, 1.6);
        // A 60 ms rise, a slide down to 45%, and a straight fade to zero over the last 0.2 s of
        // the rush.
        const double env = std::min(1.0, t / 0.06) * (1.0 - 0.55 * t / rushLength) * (t > rushLength - 0.2 ? (rushLength - t) / 0.2 : 1.0);
        const double water = swirl.Process(random.White()) * 2.0 + spray.Process(random.White()) * 0.25;
        mix[At(Samples(rushStart) + i)] += static_cast<float>(water * env);
    }
    // Glugs as the last of it drains: bubbles whose pitch falls rather than rises.
    for (int n = 0; n < 7; ++n) {
        // Seven glugs from 0.95 s, 85 ms apart, each up to 20 ms late.
        const double when = 0.95 + n * 0.085 + random.Between(0, 0.02);
        MixInto(mix, Bubble(random.Between(220, 330), 0.045, -3.5), Samples(when), 0.55F);
    }
    // And the cartoon send-off: a sliding bloop down the pipe.
    Signal bloop(At(Samples(0.3)));
    double phase = 0;
    for (std::size_t i = 0; i < bloop.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The bloop falls from 630 Hz towards 110 Hz. It is placed at 1.55 s, so its 0.3 s end
        // falls inside the 2 s buffer.
        phase += 2 * kPi * (520 * std::exp(-t / 0.12) + 110) / kRate;
        bloop[i] = static_cast<float>(std::sin(phase) * Bell(t, 0.3));
    }
    MixInto(mix, bloop, Samples(1.55), 0.7F);
    AddReverb(mix, 0.6, 0.5, 0.5, 0.15F, 0.15);
    return mix;
}

}  // namespace assetgen
