/*
 * Connects one stream to a surface that is placed once, at construction, and reused for each
 * video.
 */
#include "app/utils/MobileVideo.h"

#include "app/Pellmark.h"
#include "platform/assets/AssetTree.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Runtime.h"

namespace qb {
namespace {

// The picture is 1024 by 576 before scaling; in an area of 1024 by 768 at scale 1 it starts at y
// 96.
Rect centredPicture(double areaWidth, double areaHeight, double scale) {
    const double width = 1024 * scale;
    const double height = 576 * scale;
    return {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height};
}

Ref<VideoSurface> addSurface() {
    // The video plane is measured by the viewport and needs the scale factor; the overlay uses
    // stage units.
    if (Sprite* plane = videoPlane()) {
        return plane->add<VideoSurface>(centredPicture(
            Pellmark::VIEWPORT_WIDTH, Pellmark::VIEWPORT_HEIGHT, Pellmark::SCALE_FACTOR));
    }
    return gpuStage().overlay().add<VideoSurface>(
        centredPicture(Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT, 1));
}

}  // namespace

MobileVideo::MobileVideo() : surface_(addSurface()) {
    surface_->attach(stream_);
}

void MobileVideo::playVideo(std::string_view path) {
    // The previous video is closed and the current voice volume applied before the new one starts.
    stopVideo();
    setVolume();
    stream_.play(assetTree().root() / path);
}

void MobileVideo::setVolume() {
    stream_.setVolume(Pellmark::voiceVolume);
}

}  // namespace qb
