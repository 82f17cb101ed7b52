#include "platform/host/WindowHost.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/Application.h"
#include "platform/host/FramePacer.h"
#include "platform/text/Keyboard.h"

namespace qb {

WindowHost::WindowHost(const std::string& title, const RuntimeOptions& options)
    : window_(title, options.device.width, options.device.height),
      runtime_(options, window_),
      input_(window_, runtime_) {}

void WindowHost::run() {
    show(true);  // before the sound device, which can be slow to open
    trace("First picture shown");
    const AudioDevice speaker(Mixer::current());

    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const Clock::time_point start = Clock::now();
    FramePacer pacer;

    while (!application().exiting()) {
        std::this_thread::sleep_until(start + Seconds(pacer.nextFrameAt()));
        const bool pictureLost = input_.pump();

        // Skipped frames still pass on the millisecond timer, which so keeps up with the sound.
        const auto [frames, skipped] = pacer.take(Seconds(Clock::now() - start).count());
        FrameClock::current().advance(skipped);
        for (std::int64_t i = 0; i < frames + skipped; ++i) {
            if (!speaker.isOpen()) Mixer::current().skip(Mixer::kSampleRate / kFrameRate);
            if (i >= skipped) runtime_.step();
        }

        show(pictureLost);
        carryOutRequests();
    }
    runtime_.setActive(false);  // so that the app saves what it has
}

void WindowHost::show(bool evenIfUnchanged) {
    if (!runtime_.compose() && !evenIfUnchanged) return;
    renderer().drawToWindow(runtime_.drawList(),
                            roundedToPixels(screenAreaIn(window_.pixelSize())));
    window_.swapBuffers();
}

void WindowHost::carryOutRequests() {
    for (const auto& links = application().opened(); linksOpened_ < links.size(); ++linksOpened_) {
        const std::string& link = links[linksOpened_];
        if (SDL_OpenURL(link.c_str()) != 0) logError("Cannot open " + link + ": " + SDL_GetError());
    }
    if (const bool awake = application().keepAwake; awake == (SDL_IsScreenSaverEnabled() != 0)) {
        (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
    if (const bool typing = keyboard().wantsText(); typing != (SDL_IsTextInputActive() != 0)) {
        (typing ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

}  // namespace qb
