#include "toolkit/MediaPlayer.h"

#include "toolkit/Application.h"
#include "toolkit/FileError.h"
#include "toolkit/SoundFile.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {

namespace {

// A notice is a message: it goes out at the next message processing after the toolkit's
// smallest timer period, never from inside the call that caused it.
constexpr int kPostedNoticeDelayMs = 1;

}  // namespace

MediaPlayer::MediaPlayer(Application& app)
    : app_(app),
      mixer_(app.Mixer()),
      voice_(mixer_.AddVoice()),
      posted_(app.GetScheduler(), kPostedNoticeDelayMs),
      completion_(app.GetScheduler()) {
    posted_.OnTimer = [this] { DeliverPosted(); };
    completion_.OnTimer = [this] { Complete(); };
}

MediaPlayer::~MediaPlayer() { mixer_.RemoveVoice(voice_); }

void MediaPlayer::Close() {
    SettleFinishedPlay();
    if (playing_) Halt(NotifyOutcome::Aborted);
    open_ = false;
    length_ = 0;
    position_ = 0;
    mixer_.Load(voice_, {});
    // The first player to open starts the sound device, whether or not its file is there.
    mixer_.SoundAvailable();
}

void MediaPlayer::Open() {
    Close();
    std::vector<std::int16_t> samples = ReadSoundFile(fileName_);
    length_ = samples.size();
    mixer_.Load(voice_, std::move(samples));
    open_ = true;
}

void MediaPlayer::OpenSilent(Tick lengthMs) {
    Close();
    // The voice holds nothing to sound; the clock alone times the play.
    length_ = static_cast<std::size_t>(static_cast<std::uint64_t>(lengthMs) * AudioMixer::kSampleRate / 1000u);
    open_ = true;
}

void MediaPlayer::RequireOpen() const {
    if (!open_) throw DeviceError(QStringLiteral("No MCI device open."));
}

void MediaPlayer::Play() {
    RequireOpen();
    SettleFinishedPlay();
    if (playing_) {
        // The play goes on where it is; only the notice changes hands.
        Post(NotifyOutcome::Superseded);
        return;
    }
    if (position_ >= length_) position_ = 0;
    playing_ = true;
    noticePending_ = true;
    startedAt_ = app_.GetClock().TickCount();
    mixer_.Play(voice_, position_);
    // The clock decides the end, so the virtual clock and a silent device see the same length.
    completion_.SetEnabled(false);
    completion_.SetInterval(static_cast<int>(std::max<Tick>(1, SoundLengthMs(length_ - position_))));
    completion_.SetEnabled(true);
}

void MediaPlayer::Stop() {
    RequireOpen();
    SettleFinishedPlay();
    if (playing_) Halt(NotifyOutcome::Aborted);
    mixer_.Stop(voice_);
}

void MediaPlayer::Rewind() {
    RequireOpen();
    SettleFinishedPlay();
    if (playing_) Halt(NotifyOutcome::Aborted);
    mixer_.Stop(voice_);
    position_ = 0;
}

bool MediaPlayer::Playing() const { return playing_ && PositionNow() < length_; }

Tick MediaPlayer::LengthMs() const { return SoundLengthMs(length_); }

Tick MediaPlayer::PositionMs() const {
    return static_cast<Tick>(static_cast<std::uint64_t>(PositionNow()) * 1000u / AudioMixer::kSampleRate);
}

std::size_t MediaPlayer::PositionNow() const {
    if (!playing_) return position_;
    const std::uint64_t elapsed = app_.GetClock().TickCount() - startedAt_;
    const std::uint64_t advanced = elapsed * static_cast<std::uint64_t>(AudioMixer::kSampleRate) / 1000u;
    return static_cast<std::size_t>(std::min<std::uint64_t>(length_, position_ + advanced));
}

void MediaPlayer::SettleFinishedPlay() {
    // A play can reach its end while nobody processes messages (a busy wait, say); it has ended
    // all the same, and a call on the player now must not treat it as still under way.
    if (!playing_ || PositionNow() < length_) return;
    PlayedToTheEnd();
    Post(NotifyOutcome::Successful);
}

void MediaPlayer::PlayedToTheEnd() {
    completion_.SetEnabled(false);
    playing_ = false;
    position_ = length_;
    noticePending_ = false;
}

void MediaPlayer::Halt(NotifyOutcome outcome) {
    position_ = PositionNow();
    playing_ = false;
    completion_.SetEnabled(false);
    mixer_.Stop(voice_);
    if (noticePending_) Post(outcome);
    noticePending_ = false;
}

void MediaPlayer::Complete() {
    PlayedToTheEnd();
    // The voice is left to sound out what the device has not yet played of it.
    Deliver(NotifyOutcome::Successful);
}

void MediaPlayer::Post(NotifyOutcome outcome) {
    postedNotices_.push_back(outcome);
    posted_.SetEnabled(true);
}

void MediaPlayer::DeliverPosted() {
    posted_.SetEnabled(false);
    std::deque<NotifyOutcome> notices;
    notices.swap(postedNotices_);
    const std::weak_ptr<bool> alive = alive_;
    for (const NotifyOutcome outcome : notices) {
        Deliver(outcome);
        if (alive.expired()) return;
    }
}

void MediaPlayer::Deliver(NotifyOutcome outcome) {
    if (!OnNotify) return;
    const auto handler = OnNotify;  // a copy survives the player's destruction inside it
    handler(outcome);
}

}  // namespace toolkit
