#include "toolkit/SoundFile.h"

#include "toolkit/AudioMixer.h"
#include "toolkit/FileError.h"
#include "toolkit/WholeFile.h"

#include <QCoreApplication>

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace toolkit {

namespace {

constexpr Uint32 kFramesPerPut = 256;

// No sound of the show lasts anywhere near this; a file that would is not one of them.
constexpr std::uint64_t kLongestSoundSamples = std::uint64_t{10} * 60 * AudioMixer::kSampleRate;
// Well above any rate sound is recorded at.
constexpr int kHighestRate = 768000;

QString Unplayable() {
    //: Why a sound file cannot be used; the words in brackets are the sound library's own
    return QCoreApplication::translate("FileError", "It is not a sound file that can be played (%1).")
        .arg(QString::fromUtf8(SDL_GetError()));
}

std::uint32_t ReadLittleEndian32(const QByteArray& bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void WriteLittleEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

/**
 * The file with each RIFF chunk's size cut down to what the file actually holds. SDL trusts
 * the sizes and asks for that much memory before it finds the data cut short: a broken file
 * of a few bytes could have the program ask for gigabytes. What SDL then decodes is the same,
 * since it decodes a cut-short file up to where it ends.
 */
QByteArray WithSizesThatFit(const QByteArray& bytes) {
    constexpr qsizetype kRiffHeader = 12;
    constexpr qsizetype kChunkHeader = 8;
    QByteArray fitted = bytes;
    const auto room = [&](qsizetype from) { return static_cast<std::uint32_t>(bytes.size() - from); };
    qsizetype chunks = 0;
    if (bytes.size() >= kRiffHeader && bytes.startsWith("RIFF")) {
        // A RIFF size of 0 tells SDL to look for the chunks itself.
        const std::uint32_t riff = ReadLittleEndian32(bytes, 4);
        if (riff > room(kChunkHeader)) WriteLittleEndian32(fitted, 4, room(kChunkHeader));
        chunks = kRiffHeader;
    } else if (bytes.startsWith("WAVE")) {
        // SDL also takes a file whose RIFF header is missing.
        chunks = 4;
    } else {
        return bytes;
    }
    for (qsizetype at = chunks; at + kChunkHeader <= bytes.size();) {
        const std::uint32_t size = ReadLittleEndian32(bytes, at + 4);
        if (size > room(at + kChunkHeader)) {
            WriteLittleEndian32(fitted, at + 4, room(at + kChunkHeader));
            break;
        }
        at += kChunkHeader + size + (size & 1);
    }
    return fitted;
}

}  // namespace

std::vector<std::int16_t> DecodeSound(const QString& programFileName, QByteArray bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    {
        const QByteArray fitted = WithSizesThatFit(bytes);
        // Decoded, the file's bytes are let go before anything else is made of them: the longest
        // sound is held three ways at the moment the players are introduced, and counts.
        bytes = QByteArray();
        SDL_RWops* source = SDL_RWFromConstMem(fitted.constData(), static_cast<int>(fitted.size()));
        if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) throw FileError(programFileName, Unplayable());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(buffer, &SDL_FreeWAV);
    // No recording is made at millions of samples a second, and SDL's converter miscounts its
    // memory for such rates.
    if (spec.freq <= 0 || spec.freq > kHighestRate)
        throw FileError(programFileName,
                        QCoreApplication::translate("FileError", "Its sample rate of %1 a second is not a sound's.")
                            .arg(spec.freq));
    // A rate of a few samples a second makes a long sound of a short file once converted.
    const Uint32 bytesPerFrame = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
    if (bytesPerFrame > 0 &&
        std::uint64_t{length} / bytesPerFrame * AudioMixer::kSampleRate / static_cast<std::uint64_t>(spec.freq) >
            kLongestSoundSamples)
        throw FileError(programFileName,
                        QCoreApplication::translate("FileError", "It is too long to be a sound of the show."));

    // The show's own sounds are recorded as the mixer plays them: their samples are taken as
    // they are, with no converter holding a second copy.
    const Uint32 whole = bytesPerFrame > 0 ? length - length % bytesPerFrame : 0;
    if (spec.format == AUDIO_S16SYS && spec.channels == 1 && spec.freq == AudioMixer::kSampleRate) {
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
        return std::vector<std::int16_t>(first, first + whole / sizeof(std::int16_t));
    }

    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, AudioMixer::kSampleRate);
    if (!stream) throw FileError(programFileName, Unplayable());
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(stream, &SDL_FreeAudioStream);
    // The stream takes whole frames only (a torn last frame is not worth refusing the file for)
    // and gives back what it has converted as it goes, so it never holds the whole sound.
    std::vector<std::int16_t> samples;
    const auto take = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) return;
        const std::size_t had = samples.size();
        samples.resize(had + static_cast<std::size_t>(available) / sizeof(std::int16_t));
        const int got = SDL_AudioStreamGet(stream, samples.data() + had,
                                           static_cast<int>((samples.size() - had) * sizeof(std::int16_t)));
        if (got < 0) throw FileError(programFileName, Unplayable());
        samples.resize(had + static_cast<std::size_t>(got) / sizeof(std::int16_t));
    };
    // Fed in one piece, this SDL's resampling stream drops much of a long sound; in small pieces
    // it converts all of it.
    const Uint32 piece = bytesPerFrame * kFramesPerPut;
    for (Uint32 done = 0; done < whole; done += piece) {
        const Uint32 size = std::min(piece, whole - done);
        if (SDL_AudioStreamPut(stream, buffer + done, static_cast<int>(size)) != 0)
            throw FileError(programFileName, Unplayable());
        take();
    }
    if (SDL_AudioStreamFlush(stream) != 0) throw FileError(programFileName, Unplayable());
    take();
    return samples;
}

std::vector<std::int16_t> ReadSoundFile(const QString& programFileName) {
    return DecodeSound(programFileName, ReadWholeFile(SystemPath(programFileName), programFileName));
}

Tick SoundLengthMs(std::size_t samples) {
    const auto rate = static_cast<std::uint64_t>(AudioMixer::kSampleRate);
    return static_cast<Tick>((static_cast<std::uint64_t>(samples) * 1000u + rate - 1) / rate);
}

}  // namespace toolkit
