/*
 * Shows a score that lags behind the points earned. addPoints floats the new points and a plus
 * sign leftwards while they fade; when the number lands, AccumulateScore raises the target and a
 * tween counts the shown score up to it. The moves text is set at once, apart from this chain.
 */
#include "app/scenes/NutMatch/NutTally.h"

#include <string>

#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

const TextFormat kScoreFormat{.font = "QBFont", .size = 80, .color = 0xFFFF01, .bold = true};
const TextFormat kMovesFormat{.font = "QBFont", .size = 25, .color = kWhite, .bold = true};
const TextFormat kRisingFormat{
    .font = "QBFont", .size = 80, .color = 0xFFFF00, .align = HAlign::Right};

constexpr double kFloatSeconds = 0.5;
constexpr double kCountSeconds = 0.3;

Tween& floatAcross(DisplayObject& object, Point from, double toX) {
    object.moveTo(from);
    object.alpha = 1;
    object.visible = true;
    return tweens().to(object, kFloatSeconds, {.x = toX, .alpha = 0});
}

}  // namespace

NutTally::NutTally(const AssetManager& assets, int moves)
    : scoreText_(place<TextField>({205, 10}, 300, 120, "0", kScoreFormat)),
      movesText_(place<TextField>({170, 65}, 300, 120, "", kMovesFormat)),
      risingText_(add<TextField>(200, 200, "", kRisingFormat)),
      plus_(add<Image>(assets.getTexture("plus"))) {
    touchable = false;
    risingText_->visible = plus_->visible = false;
    roundCountDown(moves);
}

void NutTally::addPoints(int points) {
    risingText_->setText("+" + std::to_string(points));
    floatAcross(*plus_, {510, 45}, 375);
    // The number's flight, not the plus sign's, triggers the count, so the points are added once.
    floatAcross(*risingText_, {400, -30}, 265).onComplete(this, [this, points] {
        AccumulateScore(points);
    });
}

void NutTally::roundCountDown(int moves) {
    movesText_->setText(std::to_string(moves) + (moves == 1 ? " MOVE" : " MOVES"));
}

void NutTally::AccumulateScore(int risingScore) {
    risingText_->visible = plus_->visible = false;
    // changingScore holds the exact total while score_ is still counting. With 30 on show and 20
    // landing, the target is 50; if 10 more land midway, it becomes 60, whatever score_ has
    // reached.
    changingScore += risingScore;
    tweens()
        .to(this, kCountSeconds)
        .field(score_, changingScore)
        .ease(Ease::Linear)
        .onUpdate(this, &NutTally::ShowTmpScore);
}

void NutTally::ShowTmpScore() {
    scoreText_->setText(std::to_string(score_));
}

}  // namespace qb
