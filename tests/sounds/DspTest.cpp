// The signal helpers whose faults would not show in a spectrogram until a show: reading the
// speech synthesiser's output, converting to PCM, fading, trimming and wrapping the loop.

#include "assets/DspCore.h"
#include "assets/SoundVoices.h"
#include "assets/WavEncoding.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using assetgen::dsp::Signal;

// The samples include both 16-bit extremes and zeros, so a decoder that divides by 32768 must give
// exactly -1.0 for -32768 and a little under 1.0 for 32767.
const std::vector<std::int16_t> kSpeech = {0, 1200, -32768, 32767, -5, 7, 0, -900};

QByteArray Wav() { return assetgen::EncodeMonoPcm16Wav(kSpeech, 22050); }

// Both helpers overwrite bytes in place at a fixed offset, little-endian as WAV stores them; the
// caller must keep the offset inside the array.
void PutU16(QByteArray& bytes, qsizetype at, std::uint16_t value) { qToLittleEndian(value, bytes.data() + at); }
void PutU32(QByteArray& bytes, qsizetype at, std::uint32_t value) { qToLittleEndian(value, bytes.data() + at); }

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    bool accepted;
};

std::vector<DecodeCase> DecodeCases() {
    std::vector<DecodeCase> cases;
    // The offsets patched below are those of the canonical 44-byte header: the RIFF size at 4, the
    // format code at 20, channels at 22, rate at 24, bits at 34, and the data chunk starting at 36
    // with its size at 40.
    cases.push_back({"plain", Wav(), true});
    {
        // What espeak-ng writes to a pipe: it cannot seek back, so both sizes are left huge.
        QByteArray streamed = Wav();
        PutU32(streamed, 4, 0x7ffff024);
        PutU32(streamed, 40, 0x7ffff000);
        cases.push_back({"streamed sizes", streamed, true});
    }
    {
        QByteArray withList = Wav();
        // A 12-byte LIST chunk whose declared size of 4 covers just "INFO", so a reader that walks
        // chunk sizes steps over it and still finds the data.
        withList.insert(36, QByteArray("LIST\x04\x00\x00\x00INFO", 12));
        cases.push_back({"extra chunk before the data", withList, true});
    }
    {
        QByteArray stereo = Wav();
        PutU16(stereo, 22, 2);
        cases.push_back({"stereo", stereo, false});
    }
    {
        QByteArray fast = Wav();
        PutU32(fast, 24, 44100);
        cases.push_back({"44.1 kHz", fast, false});
    }
    {
        QByteArray eightBit = Wav();
        PutU16(eightBit, 34, 8);
        cases.push_back({"8-bit", eightBit, false});
    }
    {
        QByteArray floats = Wav();
        PutU16(floats, 20, 3);
        cases.push_back({"float samples", floats, false});
    }
    // Cutting at 36 keeps the RIFF and fmt headers but drops the whole data chunk.
    cases.push_back({"no data chunk", Wav().left(36), false});
    cases.push_back({"not a wave file", QByteArray("ID3\x03 some mp3 instead of a wave"), false});
    cases.push_back({"empty", QByteArray(), false});
    return cases;
}

TEST(DecodeMonoPcm16Wav, ReadsWhatTheSpeechSynthesiserWritesAndRejectsTheRest) {
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<Signal> decoded = assetgen::DecodeMonoPcm16Wav(c.bytes, error);
        ASSERT_EQ(decoded.has_value(), c.accepted) << error.toStdString();
        if (c.accepted) {
            ASSERT_EQ(decoded->size(), kSpeech.size());
            for (std::size_t i = 0; i < kSpeech.size(); ++i) {
                // Accepted files must decode to each sample over 32768, so -32768 comes back as
                // exactly -1.0.
                EXPECT_FLOAT_EQ((*decoded)[i], kSpeech[i] / 32768.0F) << "sample " << i;
            }
        } else {
            EXPECT_FALSE(error.isEmpty()) << "a refusal must say why";
        }
    }
}

TEST(ToPcm16, RoundsAndSaturatesInsteadOfWrappingAround) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // A wrapped overflow turns the loudest moment of an explosion into a full-scale crack.
    const Case cases[] = {{0.0F, 0},         {0.5F, 16384},      {-0.5F, -16384},   {1.0F, 32767},
                          {-1.0F, -32767},   {1.7F, 32767},      {-3.0F, -32767},   {0.99999F, 32767},
                          {1e-5F, 0},        {-4e-5F, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(assetgen::dsp::ToPcm16(std::vector<float>{c.in}).at(0), c.out) << "from " << c.in;
    }
}

TEST(FadeEdges, StartsAndEndsAtSilenceAndLeavesTheMiddleAlone) {
    for (const std::size_t length : {std::size_t{1}, std::size_t{10}, std::size_t{200}, std::size_t{5000}}) {
        SCOPED_TRACE(length);
        Signal signal(length, 0.8F);
        // With length 1, the first and last samples are the same sample, so that single sample
        // must come out as zero.
        assetgen::dsp::FadeEdges(signal, 0.003, 0.01);  // 66 and 220 samples: longer than some signals
        EXPECT_EQ(signal.front(), 0.0F);
        EXPECT_EQ(signal.back(), 0.0F);
        for (const float sample : signal) {
            EXPECT_GE(sample, 0.0F);
            EXPECT_LE(sample, 0.8F);
        }
        if (length == 5000) {
            EXPECT_EQ(signal[2500], 0.8F);
            // Monotonic ramps: a fade that overshoots or wobbles is a click of its own.
            for (std::size_t i = 1; i < 66; ++i) {
                EXPECT_GE(signal[i], signal[i - 1]);
            }
        }
    }
}

TEST(TrimSilence, KeepsTheSoundWithItsMarginsAndNothingElse) {
    Signal padded(2000, 0.0F);
    for (std::size_t i = 800; i < 1200; ++i) {
        padded[i] = (i % 2 == 0) ? 0.5F : -0.5F;
    }
    padded[100] = 0.001F;  // breath noise far below the threshold
    // The margin works out to 10 samples, so the sound at 800..1199 is kept as 790..1209, which is
    // 420 samples. Trimmed index 10 is original 800 (even, +0.5), and index 409 is original 1199
    // (odd, -0.5). The 0.001 at 100 is below the 0.01 threshold, so it does not widen the cut.
    const Signal trimmed = assetgen::dsp::TrimSilence(padded, 0.01F, 10 / 22050.0);
    ASSERT_EQ(trimmed.size(), 420u);
    EXPECT_EQ(trimmed[10], 0.5F);
    EXPECT_EQ(trimmed[409], -0.5F);

    // Margins never reach outside the signal.
    const Signal edgeToEdge = assetgen::dsp::TrimSilence(Signal{0.5F, -0.5F}, 0.01F, 0.1);
    EXPECT_EQ(edgeToEdge.size(), 2u);
    EXPECT_EQ(assetgen::dsp::TrimSilence(Signal(50, 0.0F), 0.01F, 0.01).size(), 50u)
        << "all silence is left alone rather than emptied";

    Signal ringing{1.0F, 0.5F, 0.2F, 0.05F, 0.001F, 0.0F};
    // Only the trailing run below 0.01 is dropped (0.001 and 0.0); 0.05 is above the threshold and
    // stays.
    assetgen::dsp::TrimTail(ringing, 0.01F);
    EXPECT_EQ(ringing, (Signal{1.0F, 0.5F, 0.2F, 0.05F}));
}

TEST(MixWrapped, WhatRingsPastTheEndOfTheLoopSoundsAtItsStart) {
    Signal loop(6, 0.0F);
    // At offset 4 with gain 0.5 on a 6-sample loop, samples 1 and 2 land on indices 4 and 5 as 0.5
    // and 1.0; samples 3 and 4 wrap to indices 0 and 1 as 1.5 and 2.0.
    assetgen::dsp::MixWrapped(loop, Signal{1, 2, 3, 4}, 4, 0.5F);
    EXPECT_EQ(loop, (Signal{1.5F, 2.0F, 0, 0, 0.5F, 1.0F}));
    assetgen::dsp::MixWrapped(loop, Signal{1}, 13);  // an offset past a whole loop
    // 13 mod 6 is 1, so the single sample adds 1 at index 1, raising 2 to 3.
    EXPECT_EQ(loop[1], 3.0F);
}

TEST(MixInto, GrowsTheMixToHoldALateNote) {
    Signal mix{1, 1};
    // Offset 3 is past the mix's end, so the mix grows to 5 and the gap at index 2 is filled with
    // silence.
    assetgen::dsp::MixInto(mix, Signal{2, 2}, 3);
    EXPECT_EQ(mix, (Signal{1, 1, 0, 2, 2}));
}

TEST(Noise, SameSeedSameNoiseOtherwiseNot) {
    assetgen::dsp::Noise a(7);
    assetgen::dsp::Noise b(7);
    assetgen::dsp::Noise c(8);
    int differences = 0;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.Uniform();
        ASSERT_EQ(x, b.Uniform());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        differences += x != c.Uniform() ? 1 : 0;
        sum += x;
    }
    // Seed 8 should differ from seed 7 in more than 99% of 10000 draws, while the two seed-7
    // streams must match draw for draw.
    EXPECT_GT(differences, 9900);
    EXPECT_NEAR(sum / 10000, 0.5, 0.02) << "biased noise puts a DC offset under every hiss";
}

TEST(Varispeed, SpeedScalesLengthAndPitch) {
    Signal ramp(1001);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = static_cast<float>(i) / 1000.0F;
    }
    struct Case {
        double speed;
        std::size_t length;
    };
    // A 1001-sample ramp spans 1000 steps, so the output length is 1000 divided by the speed:
    // 1000, 500 or 2000. The ramp rises 0.001 per input sample, so each output step should rise by
    // the speed times 0.001.
    for (const Case c : {Case{1.0, 1000}, Case{2.0, 500}, Case{0.5, 2000}}) {
        SCOPED_TRACE(c.speed);
        const Signal out = assetgen::dsp::Varispeed(ramp, [&](double) { return c.speed; });
        EXPECT_EQ(out.size(), c.length);
        // Reading along a ramp at a steady speed gives a ramp of the same slope times the speed.
        EXPECT_NEAR(out[100] - out[99], c.speed / 1000.0, 1e-6);
    }
}

}  // namespace
