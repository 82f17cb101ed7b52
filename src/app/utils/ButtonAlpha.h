#pragma once

#include "platform/display/Button.h"

namespace qb {

/// A button that is hit only where its picture shows.
class ButtonAlpha : public Button {
public:
    explicit ButtonAlpha(Texture up, Texture down = {});

    /// At a point in own coordinates. It answers also while it is hidden or untouchable.
    bool covers(Point local) const { return upState().alphaAt(local) > 0; }

protected:
    DisplayObject* hitContent(Point local) override { return covers(local) ? this : nullptr; }
};

}  // namespace qb
