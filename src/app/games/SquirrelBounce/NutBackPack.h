#pragma once

#include <vector>

#include "platform/display/MovieClip.h"

namespace qb {

/// The backpack that nuts bounce on. Its position is the finger's, and it is drawn above that.
class NutBackPack : public MovieClip {
public:
    static constexpr double BACKPACK_TOP = 300;
    static constexpr double BACKPACK_BOTTOM = 650;

    /// On a phone it is drawn higher, where the finger does not hide it.
    NutBackPack(std::vector<Texture> frames, bool onPhone);

    /// Goes as near to the finger as it may.
    void follow(Point finger);

    /// These double and halve the catch strip.
    void Widen();
    void Shorten();

    /// The catch strip, on the play field.
    Rect GetQuad() const { return {x - stripWidth_ / 2, y - 45, stripWidth_, 10}; }

    void advanceTime(double seconds) override;

private:
    double stripWidth_ = 86;
};

}  // namespace qb
