#pragma once

#include <cstdint>
#include <functional>

namespace toolkit {

/**
 * A sound output that pulls mixed 16-bit mono samples. The source is called from the device's
 * own thread. Tests and the simulator hand in a device that plays nothing.
 */
class AudioDevice {
public:
    using Source = std::function<void(std::int16_t* samples, int count)>;

    virtual ~AudioDevice() = default;

    /** Starts pulling from `source` at `sampleRate`; false when no device can be opened. */
    virtual bool Start(int sampleRate, Source source) = 0;

    /** Stops pulling; the source is not called again after this returns. */
    virtual void Stop() = 0;
};

}  // namespace toolkit
