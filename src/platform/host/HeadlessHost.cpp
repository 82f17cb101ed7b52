/*
 * Steps a Runtime with no visible window, as fast as its work allows. Background work is waited
 * for before each step, so that the step can deliver it; the screen is composed only in draw().
 */
#include "platform/host/HeadlessHost.h"

#include <chrono>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/base/FrameClock.h"
#include "platform/base/Workers.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/Application.h"
#include "platform/host/Window.h"
#include "platform/net/Http.h"

namespace qb {

HeadlessHost::HeadlessHost(const RuntimeOptions& options)
    : runtime_(options, Window::offscreen()) {}

void HeadlessHost::runFrames(int count) {
    for (int i = 0; i < count && !application().exiting(); ++i) {
        if (Http::current().busy()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        }
        workers().wait();
        // Moves the sound on by one frame's worth of samples, to keep pace with the step.
        Mixer::current().skip(Mixer::kSampleRate / kFrameRate);
        runtime_.step();
    }
}

void HeadlessHost::draw() {
    runtime_.compose();
    renderer().drawOffscreen(runtime_.drawList());
}

BitmapData HeadlessHost::screenshot() {
    draw();
    return renderer().readOffscreen();
}

}  // namespace qb
