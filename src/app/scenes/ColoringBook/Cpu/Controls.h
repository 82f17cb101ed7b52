#pragma once

#include <string_view>

#include "app/Pellmark.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Bitmap.h"

// What the pictures and controls of the scene have in common.

namespace qb::cpubook {

inline void play(std::string_view sound) {
    sounds().playSound(sound, Pellmark::soundVolume);
}

inline void playClick() {
    play("Click_Mouse");
}

/// The pixel under a point of the native stage, or of the page for a picture that is not on it.
inline Argb pixelUnder(Point point, const Bitmap& picture) {
    const Point local = picture.globalToLocal(point);
    return picture.bitmapData()->getPixel32(static_cast<int>(local.x), static_cast<int>(local.y));
}

/// A picture is hit where it is neither clear nor pure black, whether it is shown or not.
inline bool Click_Object(Point point, const Bitmap& picture) {
    return (pixelUnder(point, picture) & kWhite) != kBlack;
}

/// A point on an edge is outside.
inline bool strictlyInside(Point point, const Rect& area) {
    return point.x > area.x && point.x < area.right() && point.y > area.y &&
           point.y < area.bottom();
}

/// Keeps to whole units, where a picture is sharp.
inline void centreOn(DisplayObject& picture, Point centre) {
    picture.x = std::round(centre.x - picture.width() / 2);
    picture.y = std::round(centre.y - picture.height() / 2);
}

/// Takes a picture off the screen and lets go of it.
inline void Dispose_Image(Ref<Bitmap>& picture) {
    if (picture) picture->removeFromParent();
    picture.reset();
}

}  // namespace qb::cpubook
