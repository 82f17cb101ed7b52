#include "platform/audio/AudioDevice.h"

#include <string>

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/base/LibraryChatter.h"
#include "platform/base/Log.h"

namespace qb {
namespace {

// 23 ms: short enough to answer a tap and to time video by, and few wake-ups at an idle menu.
constexpr Uint16 kBufferFrames = 1024;

void feed(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

/// 0 when there is none.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
    const LibraryChatter chatter;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = &feed,
                               .userdata = &mixer};
    return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

void stopSubsystem() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : id_(openDevice(mixer)) {
    if (isOpen()) {
        SDL_PauseAudioDevice(id_, SDL_FALSE);
    } else {
        logError(std::string("Running without sound: ") + SDL_GetError());
        stopSubsystem();  // or it would go on polling for devices
    }
}

AudioDevice::~AudioDevice() {
    if (isOpen()) SDL_CloseAudioDevice(id_);
    stopSubsystem();
}

}  // namespace qb
