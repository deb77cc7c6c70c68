/*
 * Builds a whole WAV file in memory: a 12-byte RIFF header, a 24-byte fmt chunk and the data chunk
 * header, followed by every sample as two little-endian bytes.
 */
#include "assets/WavEncoding.h"

#include <QtEndian>

namespace assetgen {

namespace {

void PutTag(QByteArray& out, const char (&tag)[5]) { out.append(tag, 4); }

void PutU16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void PutU32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray EncodeMonoPcm16Wav(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    // A frame is two bytes, so the byte rate written below is sampleRate × 2, for example 88200 at
    // 44100 Hz.
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    PutTag(out, "RIFF");
    // 36 covers the WAVE tag (4), the whole fmt chunk (24) and the data chunk header (8).
    PutU32(out, 36 + dataBytes);  // everything after this field
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, kChannels);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    PutU16(out, kBlockAlign);
    PutU16(out, kBitsPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const std::int16_t sample : samples) {
        // The cast keeps the two's-complement bits, so -1 is written as 0xFFFF.
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

}  // namespace assetgen
