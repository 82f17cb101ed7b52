#pragma once

#include "platform/base/Service.h"
#include "platform/display/AnimationClock.h"
#include "platform/display/NativeStage.h"

namespace qb {

/// The lower layer: a stage of fixed size in design units, fitted into a viewport on the screen.
class GpuStage : public Stage, public Service<GpuStage> {
public:
    /// Sent when the GPU context has been lost and made anew. Textures come back by themselves.
    static constexpr EventType<> CONTEXT_CREATED{"contextCreated"};

    explicit GpuStage(NativeStage& above);

    /// A hidden layer is not drawn, but runs and takes touches all the same.
    bool layerVisible = true;

    /// A stopped stage keeps its picture but has no frame events, no clock and no new touches.
    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool running() const { return running_; }

    /// The viewport is in device pixels and may be larger than the screen.
    void fit(double width, double height, const Rect& viewport);
    const Rect& viewport() const { return viewport_; }
    Matrix toScreen() const { return overlay_->transform(); }

    /// A sprite on the native stage that follows the viewport, so it too is in design units.
    Sprite& overlay() const { return *overlay_; }

    AnimationClock& clock() { return clock_; }

    void advance();

private:
    Ref<Sprite> overlay_;
    Rect viewport_;
    AnimationClock clock_;
    bool running_ = false;
};

inline GpuStage& gpuStage() {
    return GpuStage::current();
}

}  // namespace qb
