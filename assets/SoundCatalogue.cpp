#include "assets/SoundCatalogue.h"

#include "assets/DspCore.h"
#include "assets/SoundEffects.h"
#include "assets/SoundMusic.h"
#include "assets/SoundVoices.h"

namespace assetgen {

namespace {

// About -1 dBFS: loud on the projector's speakers, with room for the player's resampling.
constexpr float kPeak = 0.89F;

std::vector<std::int16_t> Finish(dsp::Signal signal) {
    // A few milliseconds of silence ahead of the fade-in, so a sharp attack survives the fade.
    signal.insert(signal.begin(), static_cast<std::size_t>(dsp::Samples(0.004)), 0.0F);
    // Reverb and drum tails ring on far below hearing in a room full of people; end them where
    // they fade under the chatter, with a fade long enough to hide the cut.
    dsp::TrimTail(signal, 0.008F);
    dsp::Normalize(signal, kPeak);
    dsp::FadeEdges(signal, 0.003, 0.03);
    return dsp::ToPcm16(signal);
}

SoundSynth Effect(dsp::Signal (*make)()) {
    return [make](QString&) -> std::optional<std::vector<std::int16_t>> { return Finish(make()); };
}

SoundSynth Loop(dsp::Signal (*make)()) {
    // No fades: the loop's seam is continuous already, and a fade would dent it on every pass.
    return [make](QString&) -> std::optional<std::vector<std::int16_t>> {
        dsp::Signal signal = make();
        dsp::Normalize(signal, kPeak);
        return dsp::ToPcm16(signal);
    };
}

SoundSynth Spoken(VoiceLine line) {
    return [line](QString& error) -> std::optional<std::vector<std::int16_t>> {
        std::optional<dsp::Signal> speech = SpeakLine(line, error);
        if (!speech) {
            return std::nullopt;
        }
        return Finish(std::move(*speech));
    };
}

// The admiral: an old sea dog, low and gravelly, in no hurry.
QStringList Admiral(int speed) {
    return {"-v", "en-gb+m1", "-p", "28", "-s", QString::number(speed), "-a", "180"};
}
// The gunner bellows over the ship's loudspeaker.
const QStringList kGunner = {"-v", "en-us+m3", "-p", "45", "-s", "165", "-a", "200"};
// The nervous sailor: young, high and gabbling.
const QStringList kNervous = {"-v", "en-us+m2", "-p", "80", "-s", "190", "-a", "180"};
// The destroyer's deckhand.
QStringList Deckhand(int pitch, int speed) {
    return {"-v", "en+m6", "-p", QString::number(pitch), "-s", QString::number(speed), "-a", "180"};
}

}  // namespace

std::vector<SoundSpec> BuildSoundCatalogue() {
    using Colour = VoiceLine::Colour;
    return {
        {"sounds/whoosh.wav", Effect(MissWhoosh)},
        {"sounds/hit.wav", Effect(HitBoom)},
        {"sounds/grid.wav", Effect(GridBlip)},
        {"sounds/flag2.wav", Effect(FlagBlip)},
        {"sounds/bugle.wav", Effect(BugleCall)},
        {"sounds/battcall.wav", Effect(BattleStations)},
        {"sounds/explosn3.wav", Effect(ShipExplosion)},
        {"sounds/kamakazi.wav", Effect(KamikazeDive)},
        {"sounds/cong.wav", Effect(Congratulation)},
        {"sounds/click.wav", Effect(ButtonClick)},
        // Flat and slow: he is not pleased at all.
        {"sounds/great.wav", Spoken({"Great.", Admiral(105), Colour::Plain})},
        {"sounds/comeon.wav", Spoken({"Oh, come on!", Admiral(140), Colour::Plain})},
        {"sounds/pay.wav", Spoken({"You'll pay for that!", Admiral(150), Colour::Plain})},
        {"sounds/man_stat.wav", Spoken({"Man your stations!", kGunner, Colour::Loudspeaker})},
        {"sounds/red.wav", Spoken({"Red alert!", kGunner, Colour::Loudspeaker})},
        {"sounds/scared.wav", Spoken({"I'm scared!", kNervous, Colour::Shaking})},
        {"sounds/toilet.wav", Effect(CartoonFlush)},
        {"sounds/ahh4.wav", Spoken({"Aaaaaaah!", Deckhand(95, 80), Colour::FallingScream})},
        {"sounds/um.wav", Spoken({"Umm...", Deckhand(55, 90), Colour::Plain})},
        {"sounds/bubble2.wav", Effect(Bubbles)},
        {"sounds/static.wav", Effect(TvStatic)},
        {"sounds/break.wav", Effect(Smash)},
        {"sounds/vanish.wav", Effect(VanishSweep)},
        {"sounds/fasttaps.wav", Effect(FastTaps)},
        {"sounds/jungle.wav", Loop(JungleLoop)},
    };
}

}  // namespace assetgen
