#pragma once

#include "toolkit/AudioDevice.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace toolkit {

/** The text of the one box that tells the operator the show has no sound; translated in the "AudioMixer" context. */
inline constexpr char kNoSoundText[] =
    QT_TRANSLATE_NOOP("AudioMixer", "No sound device could be opened. The show goes on without sound.");

/**
 * The application's one sound output: every player is a voice of this mixer, so several sounds
 * can be heard at once through a single device. The device pulls the mix on its own thread;
 * everything else runs on the user-interface thread, and the two meet only under the mutex.
 */
class AudioMixer {
public:
    /** The rate of the mix; the show's own sounds are recorded at it, so they need no resampling. */
    static constexpr int kSampleRate = 22050;

    using VoiceId = std::uint64_t;

    explicit AudioMixer(AudioDevice& device);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /**
     * Starts the device at the first call and tells whether it could be started; later calls
     * report that first answer, so the operator is told about a missing device only once.
     */
    bool SoundAvailable();

    VoiceId AddVoice();
    void RemoveVoice(VoiceId voice);

    /** Gives the voice new samples (16-bit mono at kSampleRate); it falls silent. */
    void Load(VoiceId voice, std::vector<std::int16_t> samples);

    /** Sounds the voice from sample `from` until its end or until stopped. */
    void Play(VoiceId voice, std::size_t from);
    void Stop(VoiceId voice);

    /** Fills `samples` with the sum of the sounding voices, clipped; the device's source. */
    void Mix(std::int16_t* samples, int count);

private:
    struct Voice {
        std::vector<std::int16_t> samples;
        std::size_t position = 0;
        bool sounding = false;
    };

    AudioDevice& device_;
    std::optional<bool> started_;
    std::mutex mutex_;  // guards voices_, which the device's thread reads
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace toolkit
