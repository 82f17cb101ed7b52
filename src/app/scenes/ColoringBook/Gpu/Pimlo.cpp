/*
 * Plays the guide's hops and wiggle from one strip of frames, driven by calls to
 * Update_Pimlo_Animation. Pimlo_Go_Hop sets the animation, its first frame and the tick count;
 * each update then advances either hop or wiggle until it reports its end, and the guide falls
 * back to idle. A hop repeats its frames until the guide stands exactly on the stop position.
 */
#include "app/scenes/ColoringBook/Gpu/Pimlo.h"

#include <algorithm>

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr int kTicksPerFrame = 2;
constexpr Point kTravelPerTick{18, 2};

// Counted from a hop's first frame.
constexpr int kHopFrames = 27;
// Travel happens on frames 8 to 19, which is 12 frames or 24 ticks, so one hop covers at most 432
// across and 48 down or up. A target 500 away takes two hops.
constexpr int kTakeOff = 8;
constexpr int kLanding = 20;

int firstFrameOf(Pimlo::Animation animation) {
    switch (animation) {
        case Pimlo::Animation::Hop_Left: return 29;
        case Pimlo::Animation::Wiggle: return 57;
        default: return 1;
    }
}

}  // namespace

Pimlo::Pimlo(const AssetManager& assets)
    : Pickle_Clip(add<MovieClip>(assets.getTextures("Pimlo_"))) {
    Pickle_Clip->centrePivot();
    Pimlo_Go_Hop(Animation::Idle, Point{512, 384});
    alpha = 0;
}

void Pimlo::Pimlo_Go_Hop(Animation animation, std::optional<Point> start,
                         std::optional<Point> target) {
    Pimlo_Animation = animation;
    if (start) moveTo(*start);
    // Without a target the previous stop position stays in force.
    if (target) Pimlo_Stop_Position = *target;
    Pickle_Clip->setCurrentFrame(firstFrameOf(animation));
    ticks_ = 0;
}

bool Pimlo::Update_Pimlo_Animation() {
    if (Pimlo_Animation == Animation::Idle) return true;
    const bool stepsFrame = ++ticks_ % kTicksPerFrame == 0;
    const bool ended = Pimlo_Animation == Animation::Wiggle ? wiggle(stepsFrame) : hop(stepsFrame);
    if (ended) Pimlo_Go_Hop();
    return ended;
}

bool Pimlo::hop(bool stepsFrame) {
    const int frame = ticks_ / kTicksPerFrame % kHopFrames;
    Pickle_Clip->setCurrentFrame(firstFrameOf(Pimlo_Animation) + frame);

    const Point target = Pimlo_Stop_Position;
    if (frame >= kTakeOff && frame < kLanding) {
        // The direction must match the side on which the target lies: a Hop_Right towards a target
        // on the left would put x on it at the first travelling tick.
        x = Pimlo_Animation == Animation::Hop_Right ? std::min(x + kTravelPerTick.x, target.x)
                                                    : std::max(x - kTravelPerTick.x, target.x);
        // Moves y towards the target by at most 2: from 100 to 105 it goes 102, 104, 105.
        y = std::clamp(target.y, y - kTravelPerTick.y, y + kTravelPerTick.y);
    }
    // Reaching the target in mid-air does not end the hop. It ends when the cycle is back at frame
    // 0, at the earliest on tick 54.
    return stepsFrame && frame == 0 && position() == target;
}

bool Pimlo::wiggle(bool stepsFrame) {
    if (!stepsFrame) return false;
    const int next = Pickle_Clip->currentFrame() + 1;
    Pickle_Clip->setCurrentFrame(next);
    return next == Pickle_Clip->numFrames();
}

void Pimlo::Show_Pickle_Pimlo() {
    retween(this, 0.5, {.alpha = 1});
    bringToFront();
}

void Pimlo::Hide_Pickle_Pimlo() {
    retween(this, 0.5, {.alpha = 0});
}

}  // namespace qb::gpubook
