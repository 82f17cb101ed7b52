#pragma once

#include "platform/host/Runtime.h"
#include "platform/raster/BitmapData.h"

namespace qb {

/// Runs the app without a display or a sound device, on a virtual clock. Loads finish by the next
/// frame, and nothing is drawn unless it is asked for.
class HeadlessHost {
public:
    explicit HeadlessHost(const RuntimeOptions& options);

    Runtime& runtime() { return runtime_; }

    /// While an HTTP request is open, frames take their real time. None runs after `exit`.
    void runFrames(int count);

    /// Draws the screen, whether or not it has changed.
    void draw();
    BitmapData screenshot();

private:
    Runtime runtime_;
};

}  // namespace qb
