#include "toolkit/MediaPlayer.h"

#include "toolkit/FileError.h"

#include <QFile>

#include <SDL.h>

namespace toolkit {

MediaPlayer::MediaPlayer(Application& app) : app_(app) {}

void MediaPlayer::Open() {
    open_ = false;
    samples_.clear();
    QFile file(SystemPath(fileName_));
    if (!file.open(QIODevice::ReadOnly)) throw FileError(fileName_, file.errorString() + QLatin1Char('.'));
    const QByteArray bytes = file.readAll();
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) {
        throw FileError(fileName_, QStringLiteral("It is not a sound file that can be played (%1).")
                                       .arg(QString::fromUtf8(SDL_GetError())));
    }
    samples_ = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(length));
    SDL_FreeWAV(buffer);
    open_ = true;
}

void MediaPlayer::RequireOpen() const {
    if (!open_) throw DeviceError(QStringLiteral("No MCI device open."));
}

void MediaPlayer::Play() { RequireOpen(); }
void MediaPlayer::Stop() { RequireOpen(); }
void MediaPlayer::Rewind() { RequireOpen(); }

}  // namespace toolkit
