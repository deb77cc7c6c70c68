#include "toolkit/SdlAudioDevice.h"

#include <SDL.h>

namespace toolkit {

SdlAudioDevice::~SdlAudioDevice() {
    Stop();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Start(int sampleRate, Source source) {
    Stop();
    if (!initialised_) {
        // Starting audio starts SDL's events too, which would take over SIGINT and SIGTERM and
        // turn them into events nobody reads: the program would no longer end when told to.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        initialised_ = true;
    }
    source_ = std::move(source);
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback to finish
    device_ = 0;
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    if (device->source_)
        device->source_(samples, count);
    else
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
}

}  // namespace toolkit
