/*
 * Fits a stage in design units into a device-pixel viewport through the position and scale of an
 * overlay sprite, and advances its clock and frame events while it runs.
 */
#include "platform/display/GpuStage.h"

#include "platform/base/FrameClock.h"

namespace qb {

GpuStage::GpuStage(NativeStage& above) : overlay_(above.add<Sprite>()) {
    fit(above.stageWidth, above.stageHeight, {0, 0, above.stageWidth, above.stageHeight});
}

void GpuStage::fit(double width, double height, const Rect& viewport) {
    stageWidth = width;
    stageHeight = height;
    viewport_ = viewport;
    overlay_->moveTo(viewport.topLeft());
    overlay_->scaleX = viewport.width / width;
    overlay_->scaleY = viewport.height / height;
}

void GpuStage::advance() {
    if (running_) clock_.advanceTime(kFrameSeconds);
    // Asked again, because something run by the clock may have stopped the stage.
    if (running_) enterFrame();
}

}  // namespace qb
