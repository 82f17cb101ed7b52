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

Pipe::Pipe(const PipeRules& rules, const Clips& clips)
    : rules(rules),
      back(pictureOf(rules.back, clips.assets)),
      rat(make<Rat>(clips, rules.freeRat, rules.caughtRat)),
      front(pictureOf(rules.front, clips.assets)) {
    rat->moveTo(rules.ratAt);
}

void Pipe::gulp() const {
    double delay = 0;
    for (const double scale : {0.9, 1.1, 1.0}) {
        tweens()
            .to(front, kGulpStepSeconds, {.scaleX = scale})
            .also(back, {.scaleX = scale})
            .ease(Ease::Linear)
            .delay(delay);
        delay += kGulpStepSeconds;
    }
}

}  // namespace qb::slingshot
