/*
 * Stages the end of a game in two steps. The constructor parks both headlines above the stage and
 * the buttons below it, then drops the first headline while a tween counts the score up from 0.
 * The end of the count calls counted(), which swaps the headlines for a high score and raises the
 * buttons, so the choices come up after the final score is shown. A press only dispatches one of
 * the view's signals.
 */
#include "app/ui/HighScore/ResultView.h"

#include "app/Pellmark.h"
#include "app/Root.h"
#include "platform/display/Button.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kCentreX = Pellmark::STAGE_WIDTH / 2.0;
constexpr Point kButtonsBelowStage{450, 850};
constexpr double kButtonsY = 580;
constexpr double kButtonGap = 15;
constexpr Point kScoreAt{540, 350};

void bounceTo(Borrowed<DisplayObject> object, double y, double seconds) {
    tweens().to(object, seconds, {.y = y}).ease(Ease::BounceOut);
}

}  // namespace

ResultView::ResultView(int finalScore, bool isHighScore) : isHighScore_(isHighScore) {
    const AssetManager& assets = Root::assets();
    add<Image>(assets.getTexture("Score_BG"));

    const Texture headline = assets.getTexture("Highscore_Text");
    const Point aboveStage{kCentreX - headline.width() / 2.0, -400};
    nuttastic_ = place<Image>(aboveStage, assets.getTexture("Nuttastic_Text"));
    highScore_ = place<Image>(aboveStage, headline);

    buttons_ = place<Sprite>(kButtonsBelowStage);
    double left = 0;
    for (const auto& [picture, signal] :
         {std::pair{"Home_BTN", &home}, {"Retry_BTN", &retry}, {"Next_BTN", &next}}) {
        const auto button = buttons_->place<Button>({left, 0}, assets.getTexture(picture));
        // The pointer is copied into the closure because `signal` refers into the list of pairs,
        // which is gone after the loop.
        button->addEventListener(Button::TRIGGERED, this,
                                 [pressed = signal] { pressed->dispatch(); });
        // The next button starts 15 past this one's right edge, whatever the picture's width.
        left += button->width() + kButtonGap;
    }

    scoreText_ = place<TextField>(
        kScoreAt, 200, 200, "0",
        TextFormat{.font = "QBFont", .size = 80, .color = 0xFFFF00, .align = HAlign::Right});
    scoreText_->touchable = false;

    bounceTo(nuttastic_, 0, 0.8);
    tweens()
        .to(this, 0.3)
        .field(risingScore_, finalScore)
        .ease(Ease::Linear)
        .onUpdate(this, [this] { scoreText_->setText(std::to_string(risingScore_)); })
        .onComplete(this, &ResultView::counted);
}

void ResultView::counted() {
    if (isHighScore_) {
        bounceTo(nuttastic_, -300, 0.8);
        bounceTo(highScore_, 0, 0.8);
    }
    bounceTo(buttons_, kButtonsY, 0.5);
}

}  // namespace qb
