#pragma once

#include <optional>

#include "app/utils/MobileVideo.h"
#include "platform/assets/LoaderQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The trailer scene. Its pictures are on the native layer and the GPU layer is hidden, so that a
/// video plane shows through; its hit areas stay on the GPU stage.
class Video : public Sprite {
public:
    Video();

private:
    Ref<Bitmap> addHolder(Point where, bool visible = true);
    void loadPicture(const std::string& file, const Ref<Bitmap>& holder);
    void build();
    Ref<DisplayObject> addHitArea(Point where, const Ref<Bitmap>& pressedLook);

    void play();
    void togglePause();
    void leave();
    void release();

    LoaderQueue queue_;
    Ref<Sprite> pictures_;
    Ref<Bitmap> playButton_;
    Ref<Bitmap> backPressed_;
    Ref<Bitmap> playPressed_;
    Ref<Bitmap> pausePressed_;
    std::optional<MobileVideo> player_;
    bool playing_ = true;
};

}  // namespace qb
