#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace assetgen {

/** A complete RIFF/WAVE file: 16-bit signed PCM, one channel, at `sampleRate` samples a second. */
QByteArray EncodeMonoPcm16Wav(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace assetgen
