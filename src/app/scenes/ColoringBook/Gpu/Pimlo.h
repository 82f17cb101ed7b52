#pragma once

#include <optional>

#include "platform/assets/AssetManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace qb::gpubook {

/// The rabbit who guides the tutorial. It moves only when it is given a tick.
class Pimlo : public Sprite {
public:
    enum class Animation { Idle, Hop_Left, Hop_Right, Wiggle };

    explicit Pimlo(const AssetManager& assets);

    /// A hop without a `start` sets off from where the guide stands.
    void Pimlo_Go_Hop(Animation animation = Animation::Idle, std::optional<Point> start = {},
                      std::optional<Point> target = {});

    /// True on the tick on which the animation ends, and on every tick while idle.
    bool Update_Pimlo_Animation();

    void Show_Pickle_Pimlo();
    void Hide_Pickle_Pimlo();

private:
    bool hop(bool stepsFrame);
    bool wiggle(bool stepsFrame);

    Ref<MovieClip> Pickle_Clip;
    Animation Pimlo_Animation = Animation::Idle;
    Point Pimlo_Stop_Position;
    int ticks_ = 0;
};

}  // namespace qb::gpubook
