#include "app/games/SquirrelBounce/NutBackPack.h"

#include <algorithm>
#include <utility>

#include "platform/display/GpuStage.h"

namespace qb {
namespace {

constexpr double kLeftmost = 400;
constexpr double kRightmost = 950;

}  // namespace

NutBackPack::NutBackPack(std::vector<Texture> frames, bool onPhone)
    : MovieClip(std::move(frames), 12) {
    loop = false;
    stop();
    centrePivot();
    pivotY += onPhone ? height() + 20 : height() / 2;
    gpuStage().clock().add(this);
}

void NutBackPack::follow(Point finger) {
    x = std::clamp(finger.x, kLeftmost, kRightmost);
    y = std::clamp(finger.y, BACKPACK_TOP, BACKPACK_BOTTOM);
}

void NutBackPack::Widen() {
    stripWidth_ *= 2;
    setBackwards(false);
    play();
}

void NutBackPack::Shorten() {
    stripWidth_ /= 2;
    setBackwards(true);
    play();
}

// Each frame is only as wide as what it shows, because power-ups are caught by the drawn box.
void NutBackPack::advanceTime(double seconds) {
    MovieClip::advanceTime(seconds);
    pivotX = width() / 2;
}

}  // namespace qb
