#pragma once

#include "platform/base/Service.h"
#include "platform/display/Stage.h"

namespace qb {

/// The upper layer, in device pixels. It takes `MouseEvent`s and runs while the GPU stage is
/// stopped. A press on anything touchable here does not reach the GPU stage.
class NativeStage : public Stage, public Service<NativeStage> {
public:
    static constexpr EventType<> RESIZE{"resize"};

    NativeStage(int width, int height) {
        stageWidth = width;
        stageHeight = height;
    }

    /// Where the pointer was at its latest event.
    Point pointer;
};

inline NativeStage& nativeStage() {
    return NativeStage::current();
}

}  // namespace qb
