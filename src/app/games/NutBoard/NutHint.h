#pragma once

#include <array>

#include "app/games/NutBoard/NutGrid.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleSystem.h"

namespace qb {

/// Two sparkles that mark the nuts of a swap.
class NutHint : public Sprite {
public:
    explicit NutHint(const AssetManager& assets);

    void show(NutGrid::Move swap);
    void hide();
    bool isShown() const { return sparkles_[0]->isEmitting(); }

private:
    std::array<Ref<ParticleSystem>, 2> sparkles_;
};

}  // namespace qb
