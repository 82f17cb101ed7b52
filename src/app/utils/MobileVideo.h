#pragma once

#include <string_view>

#include "platform/video/VideoSurface.h"

namespace qb {

/// Plays a video of the asset tree in the middle of the screen: on the device's video plane,
/// behind both layers, or else on top of the native layer. The picture goes when the player does.
class MobileVideo {
public:
    MobileVideo();
    ~MobileVideo() { surface_->removeFromParent(true); }

    /// Plays the file from its beginning.
    void playVideo(std::string_view path);
    void stopVideo() { stream_.close(); }
    void pauseVideo() { stream_.pause(); }
    void resumeVideo() { stream_.resume(); }

    /// Applies the voice volume.
    void setVolume();

private:
    VideoStream stream_;
    Ref<VideoSurface> surface_;
};

}  // namespace qb
