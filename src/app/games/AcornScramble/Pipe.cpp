/*
 * Builds a pipe's mouth from its row of PipeRules and animates a swallow as three tweens of 0.1
 * seconds, to 0.9, 1.1 and 1, each begun when the one before completes.
 */
#include "app/games/AcornScramble/Pipe.h"

#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr double kGulpStepSeconds = 0.1;

Ref<Image> pictureOf(const PipeRules::Piece& piece, const AssetManager& assets) {
    auto image = make<Image>(assets.getTexture(piece.picture));
    image->moveTo(piece.at);
    return image;
}

}  // namespace

// Keeps `rules` by reference, so the row must outlive the pipe, as those in kPipes do.
Pipe::Pipe(const PipeRules& rules, const Clips& clips)
    : rules(rules),
      back(pictureOf(rules.back, clips.assets)),
      rat(make<Rat>(clips, rules.freeRat, rules.caughtRat)),
      front(pictureOf(rules.front, clips.assets)) {
    rat->moveTo(rules.ratAt);
}

void Pipe::gulp() {
    stretchTo(0.9).onComplete(this, &Pipe::TweenPop);
}

void Pipe::TweenPop() {
    stretchTo(1.1).onComplete(this, &Pipe::TweenBack);
}

void Pipe::TweenBack() {
    stretchTo(1);
}

// One tween moves both halves, so they stay equally wide and onComplete fires once for the pair.
Tween& Pipe::stretchTo(double scale) const {
    return tweens()
        .to(front, kGulpStepSeconds, {.scaleX = scale})
        .also(back, {.scaleX = scale})
        .ease(Ease::Linear);
}

}  // namespace qb::slingshot
