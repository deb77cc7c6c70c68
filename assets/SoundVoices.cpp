/*
 * Turns a VoiceLine into finished speech. SpeakLine runs espeak-ng with the line's options, then
 * --stdout and the text, and decodes the WAV it prints through DecodeMonoPcm16Wav. It then trims
 * silence, rejects results shorter than 0.1 s and applies the helper chosen by the line's Colour.
 * Each failure returns std::nullopt and leaves its reason in the QString out-parameter.
 */
#include "assets/SoundVoices.h"

#include "assets/SoundCatalogue.h"

#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

using namespace dsp;

namespace {

constexpr int kSpeakTimeoutMs = 30000;

std::uint16_t U16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

std::uint32_t U32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

// Keeps roughly 420 Hz to 3.3 kHz by passing each sample through the high-pass and then the
// low-pass, then saturates and adds a short reverb. Normalising again after the filters means the
// drive of 2.8 meets the same peak however much the filters removed.
void Loudspeaker(Signal& speech) {
    Biquad low;
    low.SetHighPass(420, 0.8);
    Biquad high;
    high.SetLowPass(3300, 0.9);
    Normalize(speech, 1.0F);
    for (float& sample : speech) {
        sample = high.Process(low.Process(sample));
    }
    Normalize(speech, 1.0F);
    Saturate(speech, 2.8F);
    AddReverb(speech, 0.9, 0.6, 0.5, 0.18F, 0.25);
}

Signal Shaking(const Signal& speech) {
    // An uneven tremble: two slow wobbles a little out of step.
    return Varispeed(speech, [](double t) {
        // The rate stays within 1 ± 0.05, and because 7.3 and 11.1 Hz share no simple ratio the
        // wobble does not fall into a short repeat.
        return 1 + 0.035 * std::sin(2 * kPi * 7.3 * t) + 0.015 * std::sin(2 * kPi * 11.1 * t);
    });
}

Signal FallingScream(const Signal& speech) {
    const double length = static_cast<double>(speech.size()) / kRate;
    Signal falling = Varispeed(speech, [length](double t) {
        const double progress = std::min(1.0, t / (length * 1.2));
        // The rate starts at 1.15 and sinks by 0.45 over 1.2 times the line's length, then holds
        // at 0.70. At t equal to the length it is about 0.775, plus a 6 Hz wobble of ±0.03.
        return 1.15 - 0.45 * progress + 0.03 * std::sin(2 * kPi * 6 * t);
    });
    // Trailing away as the speaker drops out of sight.
    for (std::size_t i = 0; i < falling.size(); ++i) {
        // Gain falls linearly from 1 at the first sample to 0.4 at the last, so halfway through it
        // is 0.7.
        falling[i] *= static_cast<float>(1.0 - 0.6 * static_cast<double>(i) / static_cast<double>(falling.size()));
    }
    AddReverb(falling, 1.2, 0.7, 0.4, 0.3F, 0.4);
    return falling;
}

}  // namespace

std::optional<Signal> DecodeMonoPcm16Wav(const QByteArray& bytes, QString& error) {
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        error = QStringLiteral("not a RIFF/WAVE file");
        return std::nullopt;
    }
    bool sawFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype body = at + 8;
        // A writer that streams to a pipe cannot go back to fill in sizes, so a size that runs
        // past the end means "the rest of the file".
        const qsizetype size = std::min<qsizetype>(U32At(bytes, at + 4), bytes.size() - body);
        if (id == "fmt ") {
            if (size < 16) {
                error = QStringLiteral("format chunk too short");
                return std::nullopt;
            }
            // The fmt body holds the format tag at offset 0 (1 is integer PCM), channels at 2,
            // sample rate at 4 and bits per sample at 14. Byte rate and block align are not
            // checked.
            if (U16At(bytes, body) != 1 || U16At(bytes, body + 2) != 1 || U16At(bytes, body + 14) != 16 ||
                U32At(bytes, body + 4) != static_cast<std::uint32_t>(kSampleRate)) {
                error = QStringLiteral("expected 16-bit mono PCM at %1 Hz, got format %2, %3 channel(s), %4 bits, %5 Hz")
                            .arg(kSampleRate)
                            .arg(U16At(bytes, body))
                            .arg(U16At(bytes, body + 2))
                            .arg(U16At(bytes, body + 14))
                            .arg(U32At(bytes, body + 4));
                return std::nullopt;
            }
            sawFormat = true;
        } else if (id == "data") {
            if (!sawFormat) {
                error = QStringLiteral("sample data before the format chunk");
                return std::nullopt;
            }
            // An odd trailing byte is dropped. Each unsigned 16-bit value is reinterpreted as
            // signed, so 0xFFFF becomes -1.
            std::vector<std::int16_t> samples(static_cast<std::size_t>(size / 2));
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(U16At(bytes, body + static_cast<qsizetype>(2 * i)));
            }
            // The first data chunk ends the parse, and anything after it is ignored.
            return FromPcm16(samples);
        }
        // Chunks are padded to an even length, so a 9-byte chunk at offset 12 puts the next header
        // at 30. A clamped size moves `at` to the end of the bytes, which ends the loop.
        at = body + size + (size % 2);
    }
    error = QStringLiteral("no sample data");
    return std::nullopt;
}

std::optional<Signal> SpeakLine(const VoiceLine& line, QString& error) {
    QProcess espeak;
    QStringList arguments = line.espeakOptions;
    arguments << QStringLiteral("--stdout") << line.text;
    espeak.start(QStringLiteral("espeak-ng"), arguments);
    if (!espeak.waitForStarted(kSpeakTimeoutMs)) {
        error = QStringLiteral("cannot run espeak-ng (%1), which speaks the characters' lines; "
                               "install it with: apt-get install espeak-ng")
                    .arg(espeak.errorString());
        return std::nullopt;
    }
    // Nothing is sent to espeak-ng, so its input is closed at once.
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(kSpeakTimeoutMs) || espeak.exitStatus() != QProcess::NormalExit ||
        espeak.exitCode() != 0) {
        error = QStringLiteral("espeak-ng failed to speak \"%1\": %2")
                    .arg(line.text, QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    QString decodeError;
    const std::optional<Signal> raw = DecodeMonoPcm16Wav(espeak.readAllStandardOutput(), decodeError);
    if (!raw) {
        error = QStringLiteral("espeak-ng's output for \"%1\" is unusable: %2").arg(line.text, decodeError);
        return std::nullopt;
    }
    Signal speech = TrimSilence(*raw, 0.01F, 0.012);
    if (speech.size() < static_cast<std::size_t>(Samples(0.1))) {
        error = QStringLiteral("espeak-ng produced no speech for \"%1\"").arg(line.text);
        return std::nullopt;
    }
    // Loudspeaker changes the speech in place. The other two colours return a new signal that
    // replaces it.
    switch (line.colour) {
    case VoiceLine::Colour::Plain:
        break;
    case VoiceLine::Colour::Loudspeaker:
        Loudspeaker(speech);
        break;
    case VoiceLine::Colour::Shaking:
        speech = Shaking(speech);
        break;
    case VoiceLine::Colour::FallingScream:
        speech = FallingScream(speech);
        break;
    }
    return speech;
}

}  // namespace assetgen
