#pragma once

#include <vector>

#include "platform/display/AnimationClock.h"
#include "platform/display/Image.h"

namespace qb {

/// A flip-book. It starts out playing and looping, and moves once it is on an `AnimationClock`.
/// It sends `Event::COMPLETE` when it runs off its end, at every loop if it loops.
class MovieClip : public Image, public Animatable {
public:
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    bool loop = true;

    /// A clip that has run to its end stays there until it is rewound or turned round.
    void play() { playing_ = true; }
    void pause() { playing_ = false; }

    /// Pauses and rewinds to the first frame.
    void stop();

    bool isPlaying() const { return playing_ && !finished_; }

    /// Backwards, it runs from the current frame to the first, and that is its end.
    void setBackwards(bool backwards);
    bool backwards() const { return backwards_; }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }

    /// An index out of range means the nearest end.
    void setCurrentFrame(int index);

    /// The only frame cannot be removed.
    void removeFrameAt(int index);

    void advanceTime(double seconds) override;

private:
    void show(int index);

    std::vector<Texture> frames_;
    double frameSeconds_;
    double timeInFrame_ = 0;
    int current_ = 0;
    bool playing_ = true;
    bool backwards_ = false;
    bool finished_ = false;
};

}  // namespace qb
