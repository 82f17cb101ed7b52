/*
 * Builds the rat from layered pictures, later ones in front, and makes him chew by restarting two
 * one-shot clips. The belly is a clip used as a set of still pictures: the size passed in picks
 * its frame, both at construction and after each meal.
 */
#include "app/scenes/NutMatch/HungryRat.h"

#include <utility>

#include "app/games/GameScene.h"
#include "platform/display/GpuStage.h"

namespace qb {

HungryRat::HungryRat(const AssetManager& assets, int size) {
    place<Image>({100, 292}, assets.getTexture("Rat_Body"));
    belly_ = place<MovieClip>({247, 312}, assets.getTextures("GONE_NUTS_WEXO_BELLY_"));
    belly_->setCurrentFrame(size);
    place<Image>({350, 402}, assets.getTexture("GONE_NUTS_WEXO_HAND"));
    head_ = addAction({240, 192}, assets.getTextures("GONE_NUTS_WEXO_HEAD_"), 12);
    arm_ = addAction({240, 352}, assets.getTextures("GONE_NUTS_WEXO_ARM_"), 24);
}

void HungryRat::FattenRat(int size) {
    for (const auto& clip : {arm_, head_}) {
        clip->stop();
        clip->play();
    }
    playEffect("Chew");
    belly_->setCurrentFrame(size);
}

Ref<MovieClip> HungryRat::addAction(Point where, std::vector<Texture> frames, double fps) {
    auto clip = place<MovieClip>(where, std::move(frames), fps);
    clip->loop = false;
    clip->stop();
    // The head and arm need the clock to move on. The belly is placed without it and so holds its
    // frame.
    gpuStage().clock().add(clip);
    return clip;
}

}  // namespace qb
