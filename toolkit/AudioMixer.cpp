/*
 * Keeps a table of voices keyed by id, each a sample buffer with a read position and a sounding
 * flag, and sums the sounding ones into the device's buffer. The user-interface calls and the
 * device thread's Mix each take mutex_, so Mix sees a voice either wholly before or wholly after a
 * change. SoundAvailable starts the device once, with Mix as its source, and the destructor stops
 * it only if that start succeeded.
 */
#include "toolkit/AudioMixer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace toolkit {

namespace {

// The mix is summed in blocks on the stack, so the device's thread never allocates.
constexpr int kMixBlock = 256;

}  // namespace

AudioMixer::AudioMixer(AudioDevice& device) : device_(device) {}

AudioMixer::~AudioMixer() {
    // After this the device no longer calls Mix, whose voices are about to go.
    if (started_.value_or(false)) device_.Stop();
}

bool AudioMixer::SoundAvailable() {
    // The optional stays empty until the first call, so Start runs at most once; a failed start is
    // kept as false and never retried.
    if (!started_)
        started_ = device_.Start(kSampleRate, [this](std::int16_t* samples, int count) { Mix(samples, count); });
    return *started_;
}

AudioMixer::VoiceId AudioMixer::AddVoice() {
    const std::lock_guard lock(mutex_);
    // Ids count up from 1 and are not reused, so a removed id finds nothing in the map and the
    // calls below ignore it.
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{});
    return id;
}

void AudioMixer::RemoveVoice(VoiceId voice) {
    std::vector<std::int16_t> released;  // freed once the lock is given up
    const std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        released.swap(it->second.samples);
        voices_.erase(it);
    }
}

void AudioMixer::Load(VoiceId voice, std::vector<std::int16_t> samples) {
    const std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The old samples leave in `samples` and are freed after the lock is released.
    it->second.samples.swap(samples);
    // Resetting the position keeps an old position past the end of a shorter buffer from making
    // Mix's size minus position wrap around.
    it->second.position = 0;
    it->second.sounding = false;
}

void AudioMixer::Play(VoiceId voice, std::size_t from) {
    const std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // A start past the end is clamped: from 30000 on 22050 samples gives position 22050, and Mix's
    // first block then takes nothing and clears sounding.
    it->second.position = std::min(from, it->second.samples.size());
    it->second.sounding = true;
}

void AudioMixer::Stop(VoiceId voice) {
    const std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.sounding = false;
}

void AudioMixer::Mix(std::int16_t* samples, int count) {
    // A 32-bit sum holds the total of several 16-bit voices without wrapping; only the final value
    // is clipped.
    std::array<std::int32_t, kMixBlock> sum;
    const std::lock_guard lock(mutex_);
    // A count of 600 is mixed as blocks of 256, 256 and 88.
    for (int done = 0; done < count; done += kMixBlock) {
        const int block = std::min(kMixBlock, count - done);
        std::fill_n(sum.begin(), block, 0);
        for (auto& [id, voice] : voices_) {
            if (!voice.sounding) continue;
            // A voice with 100 samples left adds them to the first 100 slots of a 256 block,
            // reaches its end and falls silent, so later blocks skip it.
            const std::size_t left = voice.samples.size() - voice.position;
            const int take = static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(block)));
            const std::int16_t* from = voice.samples.data() + voice.position;
            for (int i = 0; i < take; ++i) sum[static_cast<std::size_t>(i)] += from[i];
            voice.position += static_cast<std::size_t>(take);
            if (voice.position == voice.samples.size()) voice.sounding = false;
        }
        for (int i = 0; i < block; ++i) {
            // Two voices at 20000 sum to 40000, which is clipped to 32767.
            samples[done + i] = static_cast<std::int16_t>(
                std::clamp<std::int32_t>(sum[static_cast<std::size_t>(i)], std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
        }
    }
}

}  // namespace toolkit
