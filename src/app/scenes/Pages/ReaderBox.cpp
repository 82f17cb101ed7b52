/*
 * Builds one page's band of words and controls their look. The constructor makes a text field for
 * each word, measures it and lets PositionWords choose the corners; touches go out through
 * wordPressed. Fading acts on the layer of words alone, while light and flash recolour single
 * fields.
 */
#include "app/scenes/Pages/ReaderBox.h"

#include "app/Pellmark.h"
#include "app/scenes/Pages/WordLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kFadeInDelay = 2;
constexpr double kFadeSeconds = 0.5;
constexpr double kFlashSeconds = 0.5;

}  // namespace

ReaderBox::ReaderBox(Texture picture, const std::vector<std::string>& words,
                     const TextFormat& format) {
    y = Pellmark::STAGE_HEIGHT - picture.height();
    add<Image>(std::move(picture));
    lines_ = add<Sprite>();
    lines_->alpha = 0;

    std::vector<double> widths;
    for (const std::string& word : words) {
        // The trailing space is measured with the word and so makes the gap to the next one.
        TextField& box = *wordBoxes_.emplace_back(make<TextField>(word + " ", format));
        box.addEventListener(TouchEvent::BEGAN, this, [this, &box] { wordPressed.dispatch(box); });
        widths.push_back(box.width());
    }
    const auto corners = PositionWords(widths);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A word without room is not shown but keeps its place in wordBoxes_, so word indices
        // still match the cues.
        if (corners[i]) lines_->addChild(wordBoxes_[i])->moveTo(*corners[i]);
    }
}

void ReaderBox::FadeInOutText(bool fadeIn) {
    tweens().to(lines_, kFadeSeconds, {.alpha = fadeIn ? 1 : 0}).delay(fadeIn ? kFadeInDelay : 0);
}

void ReaderBox::light(std::optional<std::size_t> word) {
    for (std::size_t i = 0; i < wordBoxes_.size(); ++i) {
        // An empty optional equals no index, so passing nullopt turns every word black.
        wordBoxes_[i]->setColor(i == word ? kWhite : kBlack);
    }
}

void ReaderBox::flash(TextField& word) {
    word.setColor(kWhite);
    tweens().delayedCall(kFlashSeconds, &word, [&word] { word.setColor(kBlack); });
}

}  // namespace qb
