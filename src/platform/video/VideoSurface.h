#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/video/VideoStream.h"

namespace qb {

/// Shows a stream's pictures, stretched over its area, and lets touches through. As a child of the
/// runtime's video plane it lies behind both layers, and its area is in device pixels.
class VideoSurface : public DisplayObject {
public:
    explicit VideoSurface(const Rect& area = {});

    void setArea(const Rect& area);

    /// The surface does not own the stream, and shows nothing once that is gone.
    void attach(Borrowed<VideoStream> stream) { stream_ = stream.get(); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(frame_); }

protected:
    void paint(Painter& painter, const RenderState& state) override;

private:
    Rect frame_;
    Weak<VideoStream> stream_;
    Texture texture_;
};

}  // namespace qb
