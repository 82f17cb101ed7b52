/*
 * Starts the end picture hidden at its upper position, tweens it down on request and lets the
 * tween's completion set off the particle burst.
 */
#include "app/games/EndPicture.h"

#include "app/Pellmark.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kCentreX = Pellmark::STAGE_WIDTH / 2.0;

}  // namespace

EndPicture::EndPicture(const EndRules& rules, const AssetManager& assets)
    : rules_(rules),
      particleEmitter_(add<ParticleEmitter>(assets.getTexture(rules.particle))),
      gameOverImage_(add<Image>(assets.getTexture(rules.picture))) {
    touchable = false;
    Image& image = *gameOverImage_;
    image.moveTo({rules.left.value_or(kCentreX - image.width() / 2), rules.fromY});
    // Half the height as pivot makes fromY and toY mean the centre of the picture.
    if (rules.yIsCentre) image.pivotY = image.height() / 2;
    image.visible = false;
    // The emitter was added before the picture and so lies behind it until brought forward.
    if (rules.burstsFromCentre) particleEmitter_->bringToFront();
}

void EndPicture::drop() {
    gameOverImage_->visible = true;
    tweens()
        .to(gameOverImage_, 0.5, {.y = rules_.toY})
        .ease(Ease::CubicIn)
        .onComplete(this, &EndPicture::NutBurst);
}

void EndPicture::NutBurst() {
    // Measured after landing, so the burst follows the picture's real place and size.
    const Rect box = gameOverImage_->bounds();
    particleEmitter_->moveTo(
        {box.centre().x, rules_.burstsFromCentre ? box.centre().y : box.bottom()});
    particleEmitter_->CreateVerticalBurst(
        {.count = 20, .force = {250, -550}, .lifeSpan = 2, .fadeOut = true, .rotate = true});
}

}  // namespace qb
