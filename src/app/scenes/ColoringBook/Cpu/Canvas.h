#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "app/scenes/ColoringBook/Cpu/StampChoice.h"
#include "platform/display/Sprite.h"

namespace qb::cpubook {

/// The open page: its paint, the line art over that, and on top the layer of placed stickers.
/// Points are in page units.
class Canvas : public Sprite {
public:
    explicit Canvas(const SheetManager& Core_Assets);

    /// Takes the page's regions and line art from its sheets.
    void Process_Page_Loaded(const SheetManager& sheets, int page);

    /// Leaves white paper without regions or line art.
    void Clear_Coloring_Page();

    /// Chooses the region under the point, if there is one, for the stamps and fills that follow.
    bool Choose_Coloring_Layer(Point point);
    void Paint_Coloring_Page(Point centre, const StampChoice& stamp);
    void Paint_Coloring_Full(Rgb color);

    void Adding_Undo();
    void Using_Undo();
    void Disposing_Undos() { Drawing_Undos.clear(); }

    /// Whitens the paint, beyond undoing.
    void erase();

    BitmapData& paintPixels() const { return *paint_; }
    Sprite& stickerLayer() const { return *Drawing_Canvas_Sticker; }

    /// The page as one picture: paint, line art and placed stickers.
    BitmapData GetStageBitmap();

private:
    void prepareStamp(const StampChoice& stamp);

    const Ref<BitmapData> paint_;
    Ref<Bitmap> Drawing_Canvas_Lines;
    Ref<Sprite> Drawing_Canvas_Sticker;

    /// Never shown: they are the hit areas and the stencils.
    std::vector<Ref<Bitmap>> Drawing_Canvas_Layers;
    std::size_t Selected_Layer = 0;

    std::array<Ref<BitmapData>, kSwatchCount> Swatches_Holder;

    /// The swatch as it was last tinted and scaled, which serves for a whole stroke.
    std::optional<StampChoice> preparedFor_;
    BitmapData stamp_;
    Point stampSize_;  ///< before it was cut to whole pixels

    std::deque<BitmapData> Drawing_Undos;  ///< oldest first
};

}  // namespace qb::cpubook
