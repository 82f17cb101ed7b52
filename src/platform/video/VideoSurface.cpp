/*
 * Draws the stream's due picture whenever it is painted and, once a frame, gives the stream its
 * chance to report the end.
 */
#include "platform/video/VideoSurface.h"

namespace qb {

VideoSurface::VideoSurface(const Rect& area) {
    touchable = false;
    setArea(area);
    addEventListener(EnterFrameEvent::ENTER_FRAME, this, [this] {
        if (stream_) stream_->checkForEnd();
    });
}

void VideoSurface::setArea(const Rect& area) {
    moveTo(area.topLeft());
    frame_ = {0, 0, area.width, area.height};
}

void VideoSurface::paint(Painter& painter, const RenderState& state) {
    if (!stream_) return;
    const Ref<BitmapData>& picture = stream_->picture();
    if (!picture) return;
    // A new texture is made only when the stream hands out a different bitmap object.
    if (texture_.empty() || texture_.source()->pixels() != picture) {
        texture_ = Texture::fromBitmapData(picture);
    }
    painter.draw(texture_, frame_, {}, state);
}

}  // namespace qb
