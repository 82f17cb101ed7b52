#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace qb {

/// Wexo, who eats the nuts that the board clears. His parts are placed in stage coordinates.
class HungryRat : public Sprite {
public:
    static constexpr Point kMouth{330, 302};

    HungryRat(const AssetManager& assets, int size);

    /// Chews once. His belly stops growing at its last picture.
    void FattenRat(int size);

private:
    Ref<MovieClip> addAction(Point where, std::vector<Texture> frames, double fps);

    Ref<MovieClip> belly_;
    Ref<MovieClip> head_;
    Ref<MovieClip> arm_;
};

}  // namespace qb
