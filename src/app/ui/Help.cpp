/*
 * Lays two full pictures over each other and switches between them by hiding the upper one. The
 * credits picture and the version text are shown or hidden together, and the picture's visibility
 * is the only record of which page is open.
 */
#include "app/ui/Help.h"

#include <utility>

#include "app/Quillbury.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace qb {
namespace {

constexpr Rect kCreditsSpot{540, 40, 250, 100};
constexpr Rect kCloseSpot{1110, 8, 100, 100};
constexpr Rect kVersionBox{200, 675, 200, 50};

}  // namespace

Help::Help(Texture credits, Texture help) {
    add<Image>(std::move(help));
    add<HotSpot>(kCreditsSpot)->addEventListener(TouchEvent::BEGAN, this, [this] {
        showCredits(true);
    });
    CreditsImg = add<Image>(std::move(credits));
    // Added after both pictures so that it lies above them and works on either page.
    add<HotSpot>(kCloseSpot)->addEventListener(TouchEvent::BEGAN, this, &Help::close);
    buildText = place<TextField>(kVersionBox.topLeft(), kVersionBox.width, kVersionBox.height,
                                 "ver. " + Quillbury::getAppVersion());
    showCredits(false);
}

void Help::showCredits(bool shown) {
    CreditsImg->setShown(shown);
    buildText->visible = shown;
}

void Help::close() {
    // The first tap leaves the credits; only from the help page does a tap close the screen.
    if (CreditsImg->visible) {
        showCredits(false);
    } else {
        destroy();
    }
}

void Help::destroy() {
    removeChildren(true);
    removeFromParent(true);
}

}  // namespace qb
