#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The menu's volume pop-up: three knobs and OK.
class Settings : public Sprite {
public:
    /// Bubbles when OK has stored the volumes.
    static constexpr EventType<> HIDE_SETTINGS{"hideSettings"};

    Settings();

private:
    Ref<Image> addKnob(const char* name, double top, double& volume);
    void save();

    bool dragging = false;  // one for the three knobs
};

}  // namespace qb
