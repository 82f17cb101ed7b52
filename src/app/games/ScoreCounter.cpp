/*
 * Draws the score board in three layers, added in the order of the members: the picture, the
 * strikes, then the score text. Each call from the game changes just one of them, and touches pass
 * through them all.
 */
#include "app/games/ScoreCounter.h"

#include "app/Pellmark.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kCentreX = Pellmark::STAGE_WIDTH / 2.0;
constexpr Point kFirstStrike{428, 20};
constexpr double kStrikeSpacing = 57;

}  // namespace

ScoreCounter::ScoreCounter(const AssetManager& assets, const Rect& scoreBox, double fontSize)
    : assets_(assets),
      picture_(add<Image>(assets.getTexture("Quillbury_ScoreCounter"))),
      strikes_(place<Sprite>(kFirstStrike)),
      scoreText_(place<TextField>(
          scoreBox.topLeft(), scoreBox.width, scoreBox.height, "0",
          TextFormat{.font = "QBFont", .size = fontSize, .color = 0xFFFF01, .bold = true})) {
    x = kCentreX - picture_->width() / 2;
    touchable = false;
}

void ScoreCounter::showScore(int score) {
    scoreText_->setText(std::to_string(score));
}

void ScoreCounter::addStrike() {
    // The count is read before the new mark joins, so the marks land at 0, 57, 114 and so on.
    strikes_->place<Image>({kStrikeSpacing * strikes_->numChildren(), 0},
                           assets_.getTexture("STRIKE"));
}

void ScoreCounter::shake() {
    tweens().to(picture_, 0.1, {.x = 10}).onComplete(this, [this] {
        tweens().to(picture_, 0.1, {.x = 0});
    });
}

}  // namespace qb
