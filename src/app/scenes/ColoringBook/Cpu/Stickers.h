#pragma once

#include <vector>

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "app/scenes/ColoringBook/StickerFile.h"
#include "platform/display/Sprite.h"

namespace qb::cpubook {

/// The stickers of the open page. A placed one lies on the page's sticker layer; the one that the
/// finger holds rides on top of the whole scene. The finger's points are on the native stage.
class Stickers {
public:
    Stickers(const SheetManager& Sticker_Assets, Sprite& sceneHolder, Sprite& stickerLayer,
             Bitmap& trash);

    /// Holds a new sticker, unless it would be the seventh or has no picture.
    void Create_Sticker(int number, Point finger);

    /// Places a saved one. If the page has no room for it, or the whole sheet of pictures could not
    /// be read, it stays in the list unseen, so that the next save does not lose it.
    void Create_Premade_Sticker(int number, Point topLeft);

    /// Picks up the oldest sticker that shows under the finger.
    bool Click_Sticker(Point finger);
    void Update_Sticker(Point finger);

    /// With the finger on the trash, the held sticker is deleted.
    void Drop_Sticker(Point finger);

    /// Leaves the held sticker on the page, wherever it is.
    void putDown();

    void Disposing_Stickers();

    /// Oldest first, each by its top-left corner; the unseen ones come last.
    std::vector<SavedSticker> list() const;

private:
    struct Sticker {
        Ref<Bitmap> picture;
        int number;
    };

    Ref<Bitmap> create(int number, Point topLeft);
    void hold(Ref<Bitmap> picture, Point grip);

    const SheetManager& sheet_;
    Sprite& sceneHolder_;
    Sprite& layer_;
    Bitmap& trash_;

    std::vector<Sticker> stickers_;
    std::vector<SavedSticker> unseen_;
    Ref<Bitmap> held_;
    Point grip_;  ///< where the finger is on the held picture
};

}  // namespace qb::cpubook
