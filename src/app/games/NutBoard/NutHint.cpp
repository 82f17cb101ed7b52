/*
 * Makes two particle systems once, leaves them on the stage's clock, and shows a hint by moving
 * and starting them.
 */
#include "app/games/NutBoard/NutHint.h"

#include "app/games/NutBoard/NutPieces.h"
#include "platform/display/GpuStage.h"

namespace qb {
namespace {

constexpr auto kParticles = "NutBoardSelect";
constexpr Point kInCell{40, 48};

}  // namespace

NutHint::NutHint(const AssetManager& assets) {
    for (auto& sparkle : sparkles_) {
        sparkle = add<ParticleSystem>(assets.getXml(kParticles), assets.getTexture(kParticles));
        gpuStage().clock().add(sparkle);
    }
}

void NutHint::show(NutGrid::Move swap) {
    // Both emitters are moved before either starts, so no sparkle begins at the previous hint's
    // cells.
    sparkles_[0]->emitter = NutPieces::placeOf(swap.from) + kInCell;
    sparkles_[1]->emitter = NutPieces::placeOf(swap.to) + kInCell;
    for (const auto& sparkle : sparkles_) sparkle->start();
}

void NutHint::hide() {
    for (const auto& sparkle : sparkles_) sparkle->stop(true);
}

}  // namespace qb
