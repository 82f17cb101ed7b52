#pragma once

#include "platform/display/Sprite.h"

namespace qb::cpubook {

/// A widget of the tool holder. It listens to nothing: the scene polls it, with points of the
/// native stage. One that is not active is hidden and is never hit.
class ToolWidget : public Sprite {
public:
    bool Get_Active() const { return visible; }
    void Activate_Bar() { visible = true; }
    virtual void Deactivate_Bar() { visible = false; }

    /// The widget is not used afterwards.
    void Dispose_Bar() { removeChildren(true); }
};

}  // namespace qb::cpubook
