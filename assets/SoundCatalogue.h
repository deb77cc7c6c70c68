#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

/** Fills a zeroed buffer of mono samples at kSampleRate. */
using SoundSynth = std::function<void(std::span<std::int16_t> samples)>;

struct SoundSpec {
    QString path;  ///< relative to the run folder, '/'-separated
    int durationMs = 0;
    SoundSynth synth;
};

/** Every sound the program plays from the run folder, with how to make it. */
std::vector<SoundSpec> BuildSoundCatalogue();

}  // namespace assetgen
