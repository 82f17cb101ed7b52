#pragma once

#include <optional>
#include <vector>

#include "platform/display/Sprite.h"

namespace qb::gpubook {

/// One strip of the tool window: a row of items that slides into the window and out of it.
class Tray : public Sprite {
public:
    /// The window's opening is laid out as 810 units wide.
    static constexpr double kWindowCentre = 405;

    void slideIn();
    void slideOut();

    /// The index of the first item under the point.
    std::optional<int> itemAt(Point onStage) const;

    /// A touch-down; true when it chose something.
    virtual bool press(Point /*onStage*/) { return false; }

    /// Called with 0 as the tray opens, so that it can put itself in order.
    virtual void Center_HUD_Scrolling(double /*dx*/) {}

protected:
    explicit Tray(double shownY);

    /// Measures the finished strip.
    void measure() { span_ = static_cast<int>(width()); }

    /// Measures it and centres it in the window, for a strip that is an endless ring.
    void centreAsRing();
    void turnRing(double dx);

    std::vector<Ref<DisplayObject>> items_;
    int span_ = 0;

private:
    double shownY_;
};

}  // namespace qb::gpubook
