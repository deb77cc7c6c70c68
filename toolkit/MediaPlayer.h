#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace toolkit {

class Application;

/** How a play ended, as the completion event reports it. */
enum class NotifyOutcome { Successful, Superseded, Aborted, Failed };

/**
 * A sound player for one WAV file at a time. Opening reads and checks the whole file, so a
 * missing or broken file is reported when it is opened, not in the middle of the show.
 * Playing through the audio device arrives with the sound system; until then a play is silent.
 */
class MediaPlayer {
public:
    explicit MediaPlayer(Application& app);

    void SetFileName(const QString& programFileName) { fileName_ = programFileName; }
    const QString& FileName() const { return fileName_; }

    /** Closes what was open, then opens FileName; throws FileError when it cannot. */
    void Open();
    bool IsOpen() const { return open_; }

    /** Each of these throws DeviceError when no file is open. */
    void Play();
    void Stop();
    void Rewind();

    void SetNotify(bool notify) { notify_ = notify; }
    bool Notify() const { return notify_; }

    std::function<void(NotifyOutcome)> OnNotify;

private:
    void RequireOpen() const;

    Application& app_;
    QString fileName_;
    QByteArray samples_;
    bool open_ = false;
    bool notify_ = false;
};

}  // namespace toolkit
