/*
 * Swaps the screen between the GPU stage and a native page: open stops the stage, hideGpuLayer
 * hides it, and close undoes both.
 */
#include "app/utils/Parents/PageHolder.h"

#include <utility>

#include "app/Pellmark.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Application.h"

namespace qb {

PageHolder& PageHolder::open() {
    gpuStage().stop();
    return *gpuStage().overlay().place<PageHolder>({kLeft, 0});
}

void PageHolder::hideGpuLayer(Callback<> beforeContextCloses) {
    // A return from the background may have started the stage under the gate.
    gpuStage().stop();
    gpuStage().layerVisible = false;
    gpuStage().addEventListener(GpuStage::CONTEXT_CREATED, this,
                                [this, before = std::move(beforeContextCloses)] {
                                    // This has to run before close, which removes the holder.
                                    before();
                                    close();
                                });
}

void PageHolder::close() {
    gpuStage().layerVisible = true;
    // While the app is inactive, the layer is shown again but the stage stays stopped.
    if (application().active()) gpuStage().start();
    removeFromParent(true);
}

Veil::Veil() : Quad(Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT, kBlack) {
    x = -PageHolder::kLeft;
    alpha = kAlpha;
}

}  // namespace qb
