#pragma once

// The characters' spoken lines, voiced by espeak-ng at build time and then given each
// character's colour (a ship's loudspeaker, a shaking voice, a falling scream).

#include "assets/DspCore.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace assetgen {

/** How a line is voiced and then coloured. */
struct VoiceLine {
    enum class Colour {
        Plain,
        Loudspeaker,  ///< narrow-band and driven hard, as over a ship's tannoy
        Shaking,      ///< a trembling pitch: the nervous one
        FallingScream ///< the pitch sinks as the speaker drops out of sight
    };
    QString text;
    QStringList espeakOptions;  ///< voice, pitch, speed, loudness
    Colour colour = Colour::Plain;
};

/**
 * Runs espeak-ng for `line` and returns the trimmed, coloured speech; on failure (espeak-ng
 * missing or misbehaving) returns nothing and says why in `error`.
 */
std::optional<dsp::Signal> SpeakLine(const VoiceLine& line, QString& error);

/**
 * Reads the samples of a 16-bit mono PCM WAV file at the show's rate. Tolerates the size
 * fields a streaming writer leaves unfilled. Returns nothing, with the reason, otherwise.
 */
std::optional<dsp::Signal> DecodeMonoPcm16Wav(const QByteArray& bytes, QString& error);

}  // namespace assetgen
