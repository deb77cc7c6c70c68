#pragma once

#include "toolkit/AudioMixer.h"
#include "toolkit/Clock.h"
#include "toolkit/Timer.h"

#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace toolkit {

class Application;

/** How a play ended, as the completion event reports it. */
enum class NotifyOutcome { Successful, Superseded, Aborted, Failed };

/**
 * A sound player for one WAV file at a time, one voice of the application's mixer. Opening reads,
 * checks and converts the whole file, so a missing or broken file is reported when it is opened,
 * not in the middle of the show, and a play starts at once.
 *
 * The toolkit's clock, not the sound card, decides where a play is and when it ends, so a play
 * lasts as long on the virtual clock, and without a sound device, as it does in the room.
 */
class MediaPlayer {
public:
    explicit MediaPlayer(Application& app);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    void SetFileName(const QString& programFileName) { fileName_ = programFileName; }
    const QString& FileName() const { return fileName_; }

    /**
     * Closes what was open, aborting its play, then opens FileName at its start; throws
     * FileError when it cannot, and the player is left closed.
     */
    void Open();

    /**
     * Opens silence `lengthMs` long in place of FileName, for a file that could not be opened:
     * plays, notices and the clock go on as they would with the sound, and nothing is heard.
     */
    void OpenSilent(Tick lengthMs);
    bool IsOpen() const { return open_; }

    /**
     * Starts playing from the current position, from the start when that is the end, and returns
     * at once; a play while playing goes on where it is. Every play asks for a completion notice,
     * and the notice of a play still pending is superseded. Throws DeviceError when nothing is open.
     */
    void Play();

    /** Stops where the play is, aborting its notice. Throws DeviceError when nothing is open. */
    void Stop();

    /** Stops and goes back to the start. Throws DeviceError when nothing is open. */
    void Rewind();

    /** Whether a play is under way, on the toolkit's clock. */
    bool Playing() const;

    /** The open file's length, and how far into it the player is, in milliseconds. */
    Tick LengthMs() const;
    Tick PositionMs() const;

    /** The program's own setting; the player keeps it and does nothing else with it. */
    void SetNotify(bool notify) { notify_ = notify; }
    bool Notify() const { return notify_; }

    /**
     * How each play ended, delivered from message processing (never from inside Play, Stop,
     * Rewind or Open, and never from the sound device's thread).
     */
    std::function<void(NotifyOutcome)> OnNotify;

private:
    /** Ends what was open, aborting its play, and leaves the player closed. */
    void Close();
    void RequireOpen() const;
    /** Where the player is in samples, as the clock has it. */
    std::size_t PositionNow() const;
    /** Takes note of a play that the clock says has reached its end. */
    void SettleFinishedPlay();
    /** The play is over, at its end, and its notice is no longer owed. */
    void PlayedToTheEnd();
    /** Ends the play under way where the clock says it is; its pending notice gets `outcome`. */
    void Halt(NotifyOutcome outcome);
    void Post(NotifyOutcome outcome);
    void DeliverPosted();
    void Complete();
    void Deliver(NotifyOutcome outcome);

    Application& app_;
    AudioMixer& mixer_;
    AudioMixer::VoiceId voice_;
    QString fileName_;
    bool open_ = false;
    bool notify_ = false;

    std::size_t length_ = 0;    // samples at the mixer's rate
    std::size_t position_ = 0;  // where a stopped player stands, or where the play under way began
    bool playing_ = false;
    Tick startedAt_ = 0;
    bool noticePending_ = false;

    Timer posted_;  // made first, so a posted notice goes before a completion due at the same tick
    Timer completion_;
    std::deque<NotifyOutcome> postedNotices_;
    // Lets a notice's delivery see that its handler destroyed the player.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace toolkit
