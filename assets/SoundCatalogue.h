#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

/**
 * Makes one finished sound: mono 16-bit samples at kSampleRate, faded at both ends and peaking
 * just below full scale. Returns nothing, and says why in `error`, when a tool it needs fails.
 */
using SoundSynth = std::function<std::optional<std::vector<std::int16_t>>(QString& error)>;

struct SoundSpec {
    QString path;  ///< relative to the run folder, '/'-separated
    SoundSynth synth;
};

/** Every sound the program plays from the run folder, with how to make it. */
std::vector<SoundSpec> BuildSoundCatalogue();

}  // namespace assetgen
