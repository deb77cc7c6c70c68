/*
 * Plays mono 16-bit sound through an SDL device whose callback pulls samples from the stored
 * source, or silence when there is none.
 */
#pragma once

#include "toolkit/AudioDevice.h"

#include <cstdint>

namespace toolkit {

/** The computer's sound output, through SDL2. */
class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override;
    bool Start(int sampleRate, Source source) override;
    void Stop() override;

private:
    static void Callback(void* self, std::uint8_t* stream, int length);

    Source source_;
    std::uint32_t device_ = 0;
    bool initialised_ = false;
};

}  // namespace toolkit
