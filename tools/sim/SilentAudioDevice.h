#pragma once

#include "toolkit/AudioDevice.h"

namespace sim {

/**
 * A sound output that accepts every stream and never pulls from it. The show's sound code runs
 * as it would with a sound card, and nothing is heard, so games run as fast as the machine can.
 * The tests play on it too.
 */
class SilentAudioDevice final : public toolkit::AudioDevice {
public:
    bool Start(int, Source) override { return true; }
    void Stop() override {}
};

}  // namespace sim
