#pragma once

#include <cmath>
#include <string_view>

#include "platform/audio/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"

// What the controls of the scene have in common.

namespace qb::gpubook {

/// Controls are hit by hand, in the scene's fixed order, not by the display tree's own events.
inline bool Check_Collision(Point onStage, Borrowed<DisplayObject> object) {
    return object->hitTest(object->globalToLocal(onStage)) != nullptr;
}

inline int Get_Distance_Points(Point a, Point b) {
    return static_cast<int>(std::lround(distance(a, b)));
}

/// The scene has one volume of its own, whatever the settings say.
inline void play(std::string_view sound) {
    sounds().playSound(sound, 0.5);
}

inline void playClick() {
    play("Click_Mouse");
}

inline Ref<Image> addCentred(Sprite& holder, const Texture& texture) {
    auto image = holder.add<Image>(texture);
    image->centrePivot();
    return image;
}

/// Abandons whatever the object was doing, and sets off from where it is.
inline Tween& retween(Borrowed<DisplayObject> object, double seconds, const DisplayValues& values) {
    tweens().killTweensOf(object.get());
    return tweens().to(object, seconds, values);
}

}  // namespace qb::gpubook
