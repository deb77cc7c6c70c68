#pragma once

#include "toolkit/Clock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace toolkit {

/**
 * The WAV file in `bytes`, checked and converted to the mixer's format (16-bit mono at
 * AudioMixer::kSampleRate). Throws FileError naming `programFileName` when it is not a sound
 * that can be played.
 */
std::vector<std::int16_t> DecodeSound(const QString& programFileName, QByteArray bytes);

/** Reads and decodes a sound file named the program's way ("sounds\hit.wav"); throws FileError. */
std::vector<std::int16_t> ReadSoundFile(const QString& programFileName);

/** How long `samples` of the mixer's format last, rounded up to the next millisecond. */
Tick SoundLengthMs(std::size_t samples);

}  // namespace toolkit
