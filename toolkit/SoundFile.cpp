#include "toolkit/SoundFile.h"

#include "toolkit/AudioMixer.h"
#include "toolkit/FileError.h"

#include <QFile>

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace toolkit {

namespace {

constexpr Uint32 kFramesPerPut = 256;

QString Unplayable() {
    return QStringLiteral("It is not a sound file that can be played (%1).").arg(QString::fromUtf8(SDL_GetError()));
}

}  // namespace

std::vector<std::int16_t> DecodeSound(const QString& programFileName, const QByteArray& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) throw FileError(programFileName, Unplayable());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(buffer, &SDL_FreeWAV);

    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, AudioMixer::kSampleRate);
    if (!stream) throw FileError(programFileName, Unplayable());
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(stream, &SDL_FreeAudioStream);
    // The stream takes whole frames only; a torn last frame is not worth refusing the file for.
    const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
    const Uint32 whole = frame > 0 ? length - length % frame : 0;
    // Fed in one piece, this SDL's resampling stream drops much of a long sound; in small pieces
    // it converts all of it.
    const Uint32 piece = frame * kFramesPerPut;
    for (Uint32 done = 0; done < whole; done += piece) {
        const Uint32 size = std::min(piece, whole - done);
        if (SDL_AudioStreamPut(stream, buffer + done, static_cast<int>(size)) != 0)
            throw FileError(programFileName, Unplayable());
    }
    if (SDL_AudioStreamFlush(stream) != 0) throw FileError(programFileName, Unplayable());
    std::vector<std::int16_t> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) /
                                      sizeof(std::int16_t));
    const int bytesWanted = static_cast<int>(samples.size() * sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(stream, samples.data(), bytesWanted);
    if (got < 0) throw FileError(programFileName, Unplayable());
    samples.resize(static_cast<std::size_t>(got) / sizeof(std::int16_t));
    return samples;
}

std::vector<std::int16_t> ReadSoundFile(const QString& programFileName) {
    QFile file(SystemPath(programFileName));
    if (!file.open(QIODevice::ReadOnly)) throw FileError(programFileName, file.errorString() + QLatin1Char('.'));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw FileError(programFileName, file.errorString() + QLatin1Char('.'));
    return DecodeSound(programFileName, bytes);
}

Tick SoundLengthMs(std::size_t samples) {
    const auto rate = static_cast<std::uint64_t>(AudioMixer::kSampleRate);
    return static_cast<Tick>((static_cast<std::uint64_t>(samples) * 1000u + rate - 1) / rate);
}

}  // namespace toolkit
