#pragma once

#include <vector>

#include "app/scenes/ColoringBook/Gpu/Canvas.h"
#include "app/scenes/ColoringBook/StickerFile.h"
#include "platform/display/Image.h"

namespace qb::gpubook {

/// The stickers of the open page. One at a time may be held, and then floats above the HUD.
class Stickers {
public:
    Stickers(Sprite& sceneRoot, Canvas& canvas, const AssetManager& assets);

    /// Puts saved stickers on the page, but for those whose number has no picture. If the whole
    /// sheet of pictures could not be read they stay in the list unseen, so no save loses them.
    void Process_Stickers(const std::vector<SavedSticker>& saved);

    /// A new one from the tray, held.
    void Create_Sticker(int number, Point onStage);

    /// Picks up the oldest sticker under the point, if there is one.
    bool Click_Stickers(Point onStage);

    // These three are for the held sticker.
    void Update_Stickers(Point onStage);
    void Scale_Sticker(Point firstOnStage, Point secondOnStage);
    void Drop_Stickers(bool intoTrash);

    void Destroy_Stickers();

    /// In the order of their creation, the held one included.
    std::vector<SavedSticker> list() const;

private:
    struct Sticker {
        Ref<Image> image;
        int number;
    };

    Ref<Image> create(int number);
    void Create_Premade_Sticker(const SavedSticker& saved);
    void hold(const Ref<Image>& image);

    Sprite& sceneRoot_;
    Canvas& canvas_;
    const AssetManager& assets_;
    std::vector<Sticker> Sticker_UNIT;
    std::vector<SavedSticker> unseen_;

    Ref<Image> held_;
    Ref<Sprite> heldLayer_ = make<Sprite>();  // zoomed and panned like the page
};

}  // namespace qb::gpubook
