/*
 * Tests the toolkit's MediaPlayer, the mixer that plays its sound, and DecodeSound. Time comes
 * from a VirtualClock, and the RecordingAudio device yields mixed samples only when a test pulls
 * them. Wav builds each file in memory, Write puts it in a temporary sounds folder made the
 * current directory, and players open it by its backslash name. Each notice from OnNotify is
 * recorded with the virtual time since kStart. The tests cover mixing and clipping, conversion of
 * other formats on open, the outcome and time of each notice through Play, Stop, Rewind and Open,
 * refusal with nothing open, and decoding of files whose headers claim more or less than they
 * hold.
 */
#include "ScriptedOperator.h"
#include "toolkit/Application.h"
#include "toolkit/AudioMixer.h"
#include "toolkit/FileError.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/SoundFile.h"
#include "toolkit/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using testing_support::RecordingAudio;
using toolkit::MediaPlayer;
using toolkit::NotifyOutcome;
using toolkit::Tick;

// The clock starts here rather than at 0; Now subtracts it, so expected times read as milliseconds
// into the test.
constexpr Tick kStart = 1000;
constexpr int kRate = toolkit::AudioMixer::kSampleRate;
// 2205 samples at the mixer's rate: exactly 100 ms.
constexpr int kTenthOfASecond = kRate / 10;

// The defaults are the mixer's own format, mono 16-bit at kRate, so a file built with them needs
// no conversion.
struct WavFormat {
    int rate = kRate;
    int channels = 1;
    int bits = 16;
};

/** A PCM WAV file of `values`, one per sample of each channel in turn. */
QByteArray Wav(const std::vector<int>& values, WavFormat format = {}) {
    // Any width other than 8 bits is written as 16-bit samples.
    const int bytesPerSample = format.bits / 8;
    QByteArray data;
    for (const int value : values) {
        if (bytesPerSample == 1) {
            // Only the low byte is kept. WAV 8-bit samples are unsigned, with 128 as silence, so
            // callers pass values offset by 128.
            data.append(static_cast<char>(value));
        } else {
            const auto sample = qToLittleEndian(static_cast<std::int16_t>(value));
            data.append(reinterpret_cast<const char*>(&sample), 2);
        }
    }
    QByteArray file;
    auto put32 = [&](std::uint32_t v) {
        const auto le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto put16 = [&](std::uint16_t v) {
        const auto le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char*>(&le), 2);
    };
    file.append("RIFF");
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the fmt chunk and
    // 8 of the data chunk header, 36 in all, plus the samples.
    put32(static_cast<std::uint32_t>(36 + data.size()));
    file.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(static_cast<std::uint16_t>(format.channels));
    put32(static_cast<std::uint32_t>(format.rate));
    // Bytes per second; at kRate mono 16-bit this is 22050 × 1 × 2 = 44100.
    put32(static_cast<std::uint32_t>(format.rate * format.channels * bytesPerSample));
    put16(static_cast<std::uint16_t>(format.channels * bytesPerSample));
    put16(static_cast<std::uint16_t>(format.bits));
    file.append("data");
    // With this field the header is exactly 44 bytes and this size sits at offset 40; the
    // SoundFile tests patch it there.
    put32(static_cast<std::uint32_t>(data.size()));
    file.append(data);
    return file;
}

// Sample i holds the value i, so any pulled sample shows exactly where in the file playback is.
std::vector<int> Ramp(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

std::vector<std::int16_t> Samples(std::initializer_list<int> values) {
    return std::vector<std::int16_t>(values.begin(), values.end());
}

struct Notice {
    NotifyOutcome outcome;
    Tick at;  // since the start of the test
    bool operator==(const Notice&) const = default;
};

// googletest prints a Notice through this on failure; the names are indexed by the outcome's
// integer value, in the order listed.
void PrintTo(const Notice& notice, std::ostream* out) {
    static const char* const kNames[] = {"Successful", "Superseded", "Aborted", "Failed"};
    *out << kNames[static_cast<int>(notice.outcome)] << "@" << notice.at;
}

/**
 * An application on the virtual clock whose sound device plays only when the test pulls, in a
 * folder of its own where the program's file names ("sounds\x.wav") resolve.
 */
class MediaPlayerTest : public ::testing::Test {
protected:
    // The clock, the scripted services and audio are declared before app, so they are already
    // built when app is given their addresses.
    MediaPlayerTest() : clock(kStart), app({&clock, &messages, &fileDialogs, &cursor, &audio}) {}

    // An ASSERT here stops the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("sounds")));
        previous_ = QDir::currentPath();
        // Relative names like "sounds\x.wav" then resolve inside the temporary folder; TearDown
        // restores the previous directory.
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    /** Writes sounds/`name` and returns the program's name for it. */
    QString Write(const QString& name, const QByteArray& contents) {
        QFile file(folder_.filePath(QStringLiteral("sounds/") + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        // The file is written with a slash path but named to the player in the program's backslash
        // form.
        return QStringLiteral("sounds\\") + name;
    }

    /** A player with `file` open, recording its notices. */
    std::unique_ptr<MediaPlayer> OpenPlayer(const QString& file) {
        auto player = std::make_unique<MediaPlayer>(app);
        player->SetFileName(file);
        player->Open();
        // Each notice is stamped with the virtual time at which the handler runs, not the time it
        // was posted.
        player->OnNotify = [this](NotifyOutcome outcome) { notices.push_back({outcome, Now()}); };
        return player;
    }

    Tick Now() const { return clock.TickCount() - kStart; }

    toolkit::VirtualClock clock;
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedFileDialogs fileDialogs;
    sim::ObedientCursor cursor;
    RecordingAudio audio;
    toolkit::Application app;
    std::vector<Notice> notices;

private:
    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(MediaPlayerTest, APlayerSoundsItsFileSampleForSampleThenFallsSilent) {
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(300))));
    // Opening a file starts the sound device once, at the mixer's rate.
    EXPECT_EQ(audio.starts, 1);
    EXPECT_EQ(audio.sampleRate, kRate);
    EXPECT_EQ(audio.Pull(4), Samples({0, 0, 0, 0})) << "opening is not playing";

    player->Play();
    const std::vector<std::int16_t> heard = audio.Pull(400);
    for (int i = 0; i < 400; ++i) {
        // The 300 ramp samples come out unchanged, and the last 100 are silence.
        ASSERT_EQ(heard[static_cast<std::size_t>(i)], i < 300 ? i : 0) << "sample " << i;
    }
}

TEST_F(MediaPlayerTest, PlayersSoundTogetherAsTheClippedSumOfTheirSamples) {
    struct Case {
        int first, second, heard;
    };
    // The sums that overflow 16 bits are clipped: 30000 + 10000 = 40000 gives 32767, and -40000
    // gives -32768.
    const Case cases[] = {
        {1000, 2000, 3000},
        {-5000, 3000, -2000},
        {30000, 10000, 32767},
        {-30000, -10000, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
        // The second sound is twice as long: once the first ends, only the second is heard.
        auto first = OpenPlayer(Write(QStringLiteral("first.wav"), Wav(std::vector<int>(3, c.first))));
        auto second = OpenPlayer(Write(QStringLiteral("second.wav"), Wav(std::vector<int>(6, c.second))));
        first->Play();
        second->Play();
        const auto h = c.heard, s = c.second;
        // Three samples of the sum, three of the second sound alone, then silence once both have
        // ended.
        EXPECT_EQ(audio.Pull(8), Samples({h, h, h, s, s, s, 0, 0}));
    }
}

TEST_F(MediaPlayerTest, FilesOfOtherFormatsAreConvertedToTheMixWhenOpened) {
    struct Case {
        const char* what;
        WavFormat format;
        std::vector<int> values;
        int heard;  // in the middle of the sound
    };
    // The values are averaged over channels, 1000 and 3000 giving 2000, and 8-bit 138 is widened
    // to (138 − 128) × 256 = 2560. Each file lasts 100 ms: 1103 samples at 11025, 4410 at 44100,
    // 800 at 8000, and 9600 values or 4800 stereo frames at 48000.
    const Case cases[] = {
        {"stereo is mixed down",
         {kRate, 2, 16},
         [] {
             std::vector<int> v;
             for (int i = 0; i < kTenthOfASecond; ++i) v.insert(v.end(), {1000, 3000});
             return v;
         }(),
         2000},
        {"8-bit is widened", {kRate, 1, 8}, std::vector<int>(kTenthOfASecond, 128 + 10), 10 * 256},
        {"a lower rate is resampled", {11025, 1, 16}, std::vector<int>(1103, 4000), 4000},
        {"a higher rate is resampled", {44100, 1, 16}, std::vector<int>(4410, 4000), 4000},
        {"an odd rate is resampled", {8000, 1, 16}, std::vector<int>(800, 4000), 4000},
        {"stereo at another rate", {48000, 2, 16}, std::vector<int>(9600, -4000), -4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto player = OpenPlayer(Write(QStringLiteral("other.wav"), Wav(c.values, c.format)));
        // Expected to be within a millisecond of 100 whatever the source rate, so the length
        // follows the file rather than the converted sample count.
        EXPECT_NEAR(player->LengthMs(), 100, 1) << "the length is the file's, whatever its format";
        player->Play();
        const std::vector<std::int16_t> heard = audio.Pull(kTenthOfASecond);
        // Within 1%: the resampler's filter takes a trace of the level away.
        EXPECT_NEAR(heard[kTenthOfASecond / 2], c.heard, 40);
        player->Stop();
    }
}

TEST_F(MediaPlayerTest, APlayEndsOnTheClockAfterTheFilesLengthWithASuccessfulNotice) {
    auto player = OpenPlayer(Write(QStringLiteral("tenth.wav"), Wav(std::vector<int>(kTenthOfASecond, 1))));
    ASSERT_EQ(player->LengthMs(), 100u);
    // Notify() is false, yet the test still expects a notice when the play ends.
    ASSERT_FALSE(player->Notify()) << "the notice does not depend on the program's setting";

    player->Play();
    EXPECT_TRUE(notices.empty()) << "Play returns at once";
    // The program goes on processing messages through the wait, and the sound is still playing 60
    // ms in.
    app.WaitProcessing(59);
    EXPECT_TRUE(player->Playing());
    EXPECT_EQ(player->PositionMs(), 60u);
    EXPECT_TRUE(notices.empty());

    app.WaitProcessing(200);
    // Stamped at 100, the file's length, even though the waits went on well past it.
    EXPECT_EQ(notices, (std::vector<Notice>{{NotifyOutcome::Successful, 100}}));
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(player->PositionMs(), 100u);
}

TEST_F(MediaPlayerTest, WithoutASoundDeviceTheShowKeepsItsTimingAndNoticesInSilence) {
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "with a device" : "without a device");
        RecordingAudio device;
        device.available = available;
        toolkit::VirtualClock time(kStart);
        // A separate application per case, with its own clock and device but the fixture's
        // messages and dialogs.
        toolkit::Application show({&time, &messages, &fileDialogs, &cursor, &device});
        std::vector<Notice> heard;
        MediaPlayer voice(show), effect(show);
        voice.SetFileName(Write(QStringLiteral("voice.wav"), Wav(std::vector<int>(kTenthOfASecond, 7))));
        effect.SetFileName(Write(QStringLiteral("effect.wav"), Wav(std::vector<int>(kTenthOfASecond * 3, 7))));
        voice.Open();
        effect.Open();
        // Only the voice records notices; the effect's end is checked through Playing alone.
        voice.OnNotify = [&](NotifyOutcome outcome) { heard.push_back({outcome, time.TickCount() - kStart}); };

        voice.Play();
        effect.Play();
        // Long enough for both the 100 ms voice and the 300 ms effect to end.
        show.WaitProcessing(350);

        EXPECT_EQ(show.SoundAvailable(), available);
        EXPECT_EQ(device.starts, 1) << "one mixer, started once, however many players open";
        // The mixer starts the device either way, but it is counted as started only when it is
        // available.
        EXPECT_EQ(device.Started(), available);
        EXPECT_EQ(heard, (std::vector<Notice>{{NotifyOutcome::Successful, 100}}));
        EXPECT_FALSE(effect.Playing());
        EXPECT_TRUE(messages.errors.isEmpty()) << "the program, not the toolkit, tells the operator";
    }
}

TEST_F(MediaPlayerTest, APlayWhilePlayingGoesOnWhereItIsAndSupersedesTheEarlierNotice) {
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
    player->Play();
    EXPECT_EQ(audio.Pull(3), Samples({0, 1, 2}));
    // The second Play comes about 30 ms in; its superseded notice arrives at 31, once messages
    // run, and the end is still due at 100.
    app.WaitProcessing(29);
    player->Play();
    EXPECT_EQ(audio.Pull(3), Samples({3, 4, 5})) << "not started over";
    EXPECT_TRUE(notices.empty()) << "the superseded notice is a message, not a call from inside Play";

    app.WaitProcessing(200);
    EXPECT_EQ(notices, (std::vector<Notice>{{NotifyOutcome::Superseded, 31}, {NotifyOutcome::Successful, 100}}))
        << "the end stays where the first play put it";
}

TEST_F(MediaPlayerTest, StopKeepsThePlaceAndRewindGoesBackToTheStart) {
    struct Case {
        const char* what;
        // A pointer to the command under test, so both cases run the same steps.
        void (MediaPlayer::*command)();
        int resumesAt;  // sample
        Tick endsAt;
    };
    // Stopped 40 ms into a 100 ms sound, at 40, and played again at once.
    const Case cases[] = {
        {"Stop", &MediaPlayer::Stop, kRate * 40 / 1000, 100},
        {"Rewind", &MediaPlayer::Rewind, 0, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's clock runs on across cases, so times are taken relative to where this case
        // began.
        const Tick began = Now();
        notices.clear();
        auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
        player->Play();
        audio.Pull(5);
        // Only 5 samples were pulled, yet the resume point is 882: the position follows the clock,
        // not what the device has taken.
        clock.Advance(40);
        (player.get()->*c.command)();
        EXPECT_FALSE(player->Playing());
        EXPECT_EQ(audio.Pull(2), Samples({0, 0})) << "silent at once";
        (player.get()->*c.command)();  // again, with nothing playing: no second notice

        player->Play();
        const std::vector<std::int16_t> resumed = audio.Pull(2);
        EXPECT_EQ(resumed, Samples({c.resumesAt, c.resumesAt + 1}));
        app.WaitProcessing(300);
        EXPECT_EQ(notices, (std::vector<Notice>{{NotifyOutcome::Aborted, began + 41},
                                                {NotifyOutcome::Successful, began + c.endsAt}}));
    }
}

TEST_F(MediaPlayerTest, APlayFromTheEndStartsOverFromTheBeginning) {
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
    player->Play();
    // The play ends at 100 during this wait, and its single notice is delivered.
    app.WaitProcessing(150);
    ASSERT_EQ(notices.size(), 1u);
    audio.Pull(kTenthOfASecond);

    player->Play();
    EXPECT_TRUE(player->Playing());
    EXPECT_EQ(audio.Pull(2), Samples({0, 1}));
    app.WaitProcessing(150);
    // The second play begins around 151 and ends a full 100 ms later, at 251.
    EXPECT_EQ(notices.back(), (Notice{NotifyOutcome::Successful, 251}));
}

TEST_F(MediaPlayerTest, APlayThatEndedWhileNoMessagesRanHasEndedAllTheSame) {
    // The program waits busily at times: the end passes without the completion being handled.
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
    player->Play();
    // A busy wait runs no messages, so the end passes without its completion being handled, yet
    // Playing must already be false.
    app.WaitBusy(150);
    EXPECT_FALSE(player->Playing());

    player->Play();
    EXPECT_EQ(audio.Pull(2), Samples({0, 1})) << "starts over rather than going on past the end";
    app.WaitProcessing(200);
    // The first play's success is delivered at 152, once messages run, before the second play's
    // end at 251.
    EXPECT_EQ(notices, (std::vector<Notice>{{NotifyOutcome::Successful, 152}, {NotifyOutcome::Successful, 251}}));
}

TEST_F(MediaPlayerTest, OpeningAnotherFileAbortsTheSoundUnderWay) {
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
    const QString other = Write(QStringLiteral("other.wav"), Wav(std::vector<int>(kTenthOfASecond, -9)));
    player->Play();
    audio.Pull(10);

    // Opening another file while playing stops the sound and rewinds to 0.
    player->SetFileName(other);
    player->Open();
    EXPECT_FALSE(player->Playing());
    EXPECT_EQ(player->PositionMs(), 0u);
    EXPECT_EQ(audio.Pull(2), Samples({0, 0}));
    app.WaitProcessing(150);
    EXPECT_EQ(notices, (std::vector<Notice>{{NotifyOutcome::Aborted, 1}})) << "no end of the closed sound";

    // The new file plays from its start, with the first file's samples gone.
    player->Play();
    EXPECT_EQ(audio.Pull(2), Samples({-9, -9}));
}

TEST_F(MediaPlayerTest, WithNothingOpenEveryCommandIsRefused) {
    const QString good = Write(QStringLiteral("good.wav"), Wav(Ramp(kTenthOfASecond)));
    const QString broken = Write(QStringLiteral("broken.wav"), "RIFF and then nothing of a sound");
    const QString missing = QStringLiteral("sounds\\missing.wav");
    // The three commands, as member pointers so each can be tried in turn.
    void (MediaPlayer::*const commands[])() = {&MediaPlayer::Play, &MediaPlayer::Stop, &MediaPlayer::Rewind};

    // This player never had a file named or opened.
    MediaPlayer never(app);
    for (const auto command : commands) {
        try {
            (never.*command)();
            ADD_FAILURE() << "a player with nothing open must refuse";
        } catch (const toolkit::DeviceError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("No MCI device open."));
        }
    }

    // A file that fails to open closes what was open, sound and all.
    for (const QString& bad : {broken, missing}) {
        SCOPED_TRACE(bad.toStdString());
        notices.clear();
        // A good file is opened and playing before the bad one is tried, so the failure must also
        // end that sound.
        auto player = OpenPlayer(good);
        player->Play();
        player->SetFileName(bad);
        try {
            player->Open();
            ADD_FAILURE() << "opening a bad file must raise the file error";
        } catch (const toolkit::FileError& error) {
            EXPECT_EQ(error.FileName(), bad);
        }
        EXPECT_FALSE(player->IsOpen());
        EXPECT_EQ(audio.Pull(2), Samples({0, 0}));
        for (const auto command : commands) EXPECT_THROW((player.get()->*command)(), toolkit::DeviceError);
        app.WaitProcessing(5);
        // The only notice is the Aborted one for the sound that was playing; the failed open adds
        // none.
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices.front().outcome, NotifyOutcome::Aborted);
    }
}

/** While it lives, notes the largest block of memory the sound library asks for. */
class LargestSoundLibraryRequest {
public:
    // Saves SDL's current allocators, then installs counting ones that wrap them; the saved free
    // is passed straight through, since freeing asks for no memory.
    LargestSoundLibraryRequest() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        // largest_ is static, so each new instance starts the count again from zero.
        largest_ = 0;
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, free_);
    }
    // Puts SDL's own allocators back when the scope ends.
    ~LargestSoundLibraryRequest() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    static std::size_t Largest() { return largest_; }

private:
    static void* Malloc(std::size_t size) {
        largest_ = std::max(largest_, size);
        return malloc_(size);
    }
    static void* Calloc(std::size_t count, std::size_t size) {
        largest_ = std::max(largest_, count * size);
        return calloc_(count, size);
    }
    static void* Realloc(void* memory, std::size_t size) {
        largest_ = std::max(largest_, size);
        return realloc_(memory, size);
    }
    // SDL takes plain function pointers with no context, so the saved allocators and the count
    // have to be static.
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::size_t largest_ = 0;
};

TEST(SoundFile, WhatABrokenFileClaimsDoesNotDecideWhatIsDecoded) {
    // A replaced file may claim more sound than it holds, or stop short: what it holds is
    // decoded, and nothing it merely claims.
    const QString name = QStringLiteral("sounds\\broken.wav");
    const QByteArray whole = Wav(Ramp(kTenthOfASecond));
    // The reference decoding of the untouched file, against which each lying header is compared.
    const std::vector<std::int16_t> decoded = toolkit::DecodeSound(name, whole);
    ASSERT_EQ(decoded.size(), static_cast<std::size_t>(kTenthOfASecond));
    // Overwrites the RIFF size at offset 4 and the data size at offset 40, the places Wav's
    // 44-byte header puts them.
    const auto claiming = [&](std::uint32_t riff, std::uint32_t data) {
        QByteArray file = whole;
        const auto riffLe = qToLittleEndian(riff);
        const auto dataLe = qToLittleEndian(data);
        file.replace(4, 4, reinterpret_cast<const char*>(&riffLe), 4);
        file.replace(40, 4, reinterpret_cast<const char*>(&dataLe), 4);
        return file;
    };
    {
        const LargestSoundLibraryRequest requests;
        EXPECT_EQ(toolkit::DecodeSound(name, claiming(0xfffffff0u, 0x8e000100u)), decoded) << "gigabytes claimed";
        EXPECT_EQ(toolkit::DecodeSound(name, claiming(0, 0xffffffffu)), decoded) << "no RIFF size, all memory claimed";
        // SDL also reads a file whose RIFF header is missing.
        EXPECT_EQ(toolkit::DecodeSound(name, claiming(0, 0x8e000100u).mid(8)), decoded) << "no RIFF header";
        // The largest block requested while decoding the lying files must stay under 1 MiB, near
        // what the file holds rather than what its header claims.
        EXPECT_LT(requests.Largest(), std::size_t{1} << 20) << "memory is asked for what the file holds";
    }
    // 44 header bytes plus 200 data bytes hold exactly 100 16-bit samples.
    EXPECT_EQ(toolkit::DecodeSound(name, whole.left(44 + 200)).size(), 100u) << "cut short after 100 samples";

    // A few bytes at a rate of a few samples a second would make hours of sound.
    EXPECT_THROW(toolkit::DecodeSound(name, Wav(Ramp(kTenthOfASecond), WavFormat{1, 1, 16})), toolkit::FileError);
    // 100 samples at 1000 a second are 0.1 s, which is 2205 samples at the mixer's rate.
    EXPECT_EQ(toolkit::DecodeSound(name, Wav(std::vector<int>(100, 5), WavFormat{1000, 1, 16})).size(), 2205u)
        << "a slow rate alone is no fault";
    // Nothing is recorded at fourteen million samples a second.
    EXPECT_THROW(toolkit::DecodeSound(name, Wav(Ramp(64), WavFormat{14090308, 2, 16})), toolkit::FileError);
    // 960 samples at 192 kHz are 5 ms, about 110.25 samples at 22050.
    EXPECT_NEAR(static_cast<double>(toolkit::DecodeSound(name, Wav(Ramp(960), WavFormat{192000, 1, 16})).size()), 110.0, 2.0);
}

TEST(SoundFile, ASoundInTheMixersFormatIsTakenAsItIsAndAnyOtherIsConvertedWhole) {
    const QString name = QStringLiteral("sounds\\long.wav");
    const std::vector<int> ramp = Ramp(kTenthOfASecond);
    const std::vector<std::int16_t> asItIs = toolkit::DecodeSound(name, Wav(ramp));
    ASSERT_EQ(asItIs.size(), ramp.size());
    EXPECT_TRUE(std::equal(ramp.begin(), ramp.end(), asItIs.begin())) << "every sample as recorded";

    // Five seconds of stereo at 44.1 kHz, the converted samples taken out as they come.
    const std::vector<int> level(std::size_t{44100} * 2 * 5, 3000);
    const std::vector<std::int16_t> converted = toolkit::DecodeSound(name, Wav(level, WavFormat{44100, 2, 16}));
    // Five seconds at the mixer's rate is 110250 samples, give or take 64.
    ASSERT_NEAR(static_cast<double>(converted.size()), 5.0 * 22050, 64.0);
    // Checked at a tenth, a half and nine tenths of the way through, so a level that drifts or
    // fails partway would show.
    for (const std::size_t at : {converted.size() / 10, converted.size() / 2, converted.size() * 9 / 10})
        EXPECT_NEAR(converted[at], 3000, 40) << "at sample " << at;
}

TEST_F(MediaPlayerTest, APlayerMayBeDestroyedByItsOwnNotice) {
    auto player = OpenPlayer(Write(QStringLiteral("ramp.wav"), Wav(Ramp(kTenthOfASecond))));
    // Two notices wait together: the first one's handler ends the player.
    player->Play();
    // The second Play supersedes the first and the Stop then aborts, so two notices are waiting
    // when messages next run.
    player->Play();
    player->Stop();
    int delivered = 0;
    // The handler destroys the player from inside its own notice; the second notice must then
    // never be delivered.
    player->OnNotify = [&](NotifyOutcome) {
        ++delivered;
        player.reset();
    };
    app.WaitProcessing(150);
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(delivered, 1);
    // Once the player is gone, nothing of its sound is left in the mix.
    EXPECT_EQ(audio.Pull(2), Samples({0, 0}));
}

}  // namespace
