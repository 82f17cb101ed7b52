#include "platform/host/WindowHost.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/Application.h"
#include "platform/text/Keyboard.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr int kFramesUntilStill = 2 * kFrameRate;
constexpr int kFramesInBunch = FramePacer::kMostFramesAtOnce - 1;

/// Closing the terminal then lets the app save, like any other way of telling it to end.
void endInOrderOnHangUp() {
    const auto before = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    if (before == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

}  // namespace

WindowHost::WindowHost(const std::string& title, const RuntimeOptions& options)
    : window_(title, options.device.width, options.device.height),
      runtime_(options, window_),
      input_(window_, runtime_) {}

void WindowHost::run() {
    endInOrderOnHangUp();
    show(true);  // before the sound device, which can be slow to open
    trace("First picture shown");
    const AudioDevice speaker(Mixer::current());

    start_ = std::chrono::steady_clock::now();
    while (!application().exiting()) {
        rest();
        runDueFrames(speaker.isOpen());
        show(input_.pump());
        carryOutRequests();
    }
    runtime_.setActive(false);  // so that the app saves what it has
}

double WindowHost::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void WindowHost::rest() {
    const double untilFrame = pacer_.nextFrameAt() - seconds();
    const bool still = FrameClock::current().frames() - lastDrawnFrame_ > kFramesUntilStill &&
                       tweens().idle() && workers().idle();
    if (!still) return std::this_thread::sleep_for(std::chrono::duration<double>(untilFrame));

    // Waking costs far more than an empty frame, so a still screen runs its frames in bunches.
    // Input cuts the wait short.
    const double untilBunch = untilFrame + (kFramesInBunch - 1) * kFrameSeconds;
    SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(untilBunch * 1000) + 1, 0));
}

void WindowHost::runDueFrames(bool speakerOpen) {
    // Skipped frames still pass on the millisecond timer, which so keeps up with the sound.
    const auto [frames, skipped] = pacer_.take(seconds());
    FrameClock::current().advance(skipped);
    for (std::int64_t i = 0; i < frames + skipped; ++i) {
        if (!speakerOpen) Mixer::current().skip(Mixer::kSampleRate / kFrameRate);
        if (i >= skipped) runtime_.step();
    }
}

void WindowHost::show(bool evenIfUnchanged) {
    if (!runtime_.compose() && !evenIfUnchanged) return;
    renderer().drawToWindow(runtime_.drawList(),
                            roundedToPixels(screenAreaIn(window_.pixelSize())));
    window_.swapBuffers();
    lastDrawnFrame_ = FrameClock::current().frames();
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
