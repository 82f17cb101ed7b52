#pragma once

#include "app/games/GameRules.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The pause and resume buttons, one over the other, and the "paused" sign. Pausing stops the
/// game's music and freezes every tween.
class PausePair : public Sprite {
public:
    PausePair(const GameRules& rules, const AssetManager& assets);

    bool enabled = false;
    bool paused() const { return !pauseButton_->visible; }

    void dispose() override;

private:
    void pauseFunction();
    void onAppActivate();

    const GameSound& music_;
    Ref<Sprite> cover_;
    Ref<DisplayObject> pauseButton_;
};

}  // namespace qb
