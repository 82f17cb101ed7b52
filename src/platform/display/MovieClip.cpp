/*
 * Turns elapsed seconds into frame changes by copying an entry of the frame list into the
 * inherited `texture`. Each change goes through `show`, which keeps the index within the list, and
 * time left over counts towards the next frame.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <utility>

#include "platform/base/FrameClock.h"

namespace qb {

MovieClip::MovieClip(std::vector<Texture> frames, double fps)
    : frames_(std::move(frames)), frameSeconds_(1 / fps) {
    // The clamp and the lookup in `show` need at least one frame.
    if (frames_.empty()) frames_.emplace_back();
    show(0);
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::setBackwards(bool backwards) {
    if (backwards == backwards_) return;
    backwards_ = backwards;
    // Clears `finished_` too, so a clip that has ended can run the other way.
    setCurrentFrame(current_);
}

void MovieClip::setCurrentFrame(int index) {
    show(index);
    timeInFrame_ = 0;
    finished_ = false;
}

void MovieClip::removeFrameAt(int index) {
    if (numFrames() == 1 || index < 0 || index >= numFrames()) return;
    frames_.erase(frames_.begin() + index);
    show(current_);
}

void MovieClip::show(int index) {
    current_ = std::clamp(index, 0, numFrames() - 1);
    texture = frames_[current_];
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying()) return;
    const DeferredFree deferred;
    timeInFrame_ += seconds;
    // A COMPLETE listener may pause the clip, which ends the loop. At 12 fps, 0.2 s moves two
    // frames and leaves about 0.033 s.
    while (isPlaying() && timeInFrame_ >= frameSeconds_ - kTimeTolerance) {
        timeInFrame_ -= frameSeconds_;
        const int next = backwards_ ? current_ - 1 : current_ + 1;
        if (next >= 0 && next < numFrames()) {
            show(next);
            continue;
        }
        if (loop) {
            show(backwards_ ? numFrames() - 1 : 0);
        } else {
            finished_ = true;
        }
        dispatch(Event::COMPLETE);
    }
}

}  // namespace qb
