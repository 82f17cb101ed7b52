#pragma once

#include <utility>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace qb {

/// An unseen button on the native layer, laid over one that is part of a picture.
class OverlayButton : public HotSpot {
public:
    OverlayButton(const Rect& rect, Callback<MouseEvent&> callback) : HotSpot(rect) {
        addEventListener(MouseEvent::CLICK, this, std::move(callback));
    }

    static Ref<OverlayButton> Add(Sprite& container, const Rect& rect,
                                  Callback<MouseEvent&> callback) {
        return container.add<OverlayButton>(rect, std::move(callback));
    }

    void Destroy() { removeEventListeners(MouseEvent::CLICK, this); }
};

}  // namespace qb
