/*
 * Keeps the page's paint and draws strokes and fills into it. Loading a page supplies numbered
 * region pictures; Choose_Coloring_Layer picks one by position, and from then on it bounds each
 * stamp and gives each fill its shape. Painting therefore needs a loaded page and a chosen region,
 * and Adding_Undo has to come before a change that is to be undone. Undo covers the paint alone,
 * not the stickers.
 */
#include "app/scenes/ColoringBook/Cpu/Canvas.h"

#include <algorithm>
#include <string>

#include "app/scenes/ColoringBook/Cpu/Controls.h"
#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/display/Rasteriser.h"
#include "platform/raster/Copy.h"

namespace qb::cpubook {
namespace {

constexpr std::size_t kUndoSteps = 2;

/// Every tool is faint, and builds up where its stamps overlap.
constexpr double Selected_Alpha = 0.1;

IntPoint truncated(Point point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

}  // namespace

Canvas::Canvas(const SheetManager& Core_Assets)
    : paint_(make<BitmapData>(SavedPage::kWidth, SavedPage::kHeight, false, kWhite)) {
    add<Bitmap>(paint_);
    Drawing_Canvas_Sticker = add<Sprite>();
    for (int index = 0; index < kSwatchCount; ++index) {
        Swatches_Holder[index] =
            Core_Assets.Get_Image("CB_Swatch_" + std::to_string(index + 1))->bitmapData();
    }
}

void Canvas::Process_Page_Loaded(const SheetManager& sheets, int page) {
    const std::string layer = "CP_" + std::to_string(page) + "_Layer_";
    // Numbers must run from 1 without gaps: of layers 1, 2 and 4 only two are taken. Regions are
    // appended, so Clear_Coloring_Page has to come before the next page.
    for (int number = 1; sheets.Image_Exists(layer + std::to_string(number)); ++number) {
        Drawing_Canvas_Layers.push_back(sheets.Get_Image(layer + std::to_string(number)));
    }
    if (sheets.Image_Exists(layer + "Lines")) {
        Drawing_Canvas_Lines = sheets.Get_Image(layer + "Lines");
        // Goes in just below the stickers, and so above the paint.
        addChildAt(Drawing_Canvas_Lines, childIndex(Drawing_Canvas_Sticker));
    }
}

void Canvas::Clear_Coloring_Page() {
    erase();
    Dispose_Image(Drawing_Canvas_Lines);
    Drawing_Canvas_Layers.clear();
}

void Canvas::erase() {
    Disposing_Undos();
    paint_->fillRect(paint_->rect(), opaque(kWhite));
}

bool Canvas::Choose_Coloring_Layer(Point point) {
    const Point pixel{std::trunc(point.x), std::trunc(point.y)};
    // Where regions overlap, the lowest number wins. On a miss the earlier choice stays.
    const auto hit = std::ranges::find_if(Drawing_Canvas_Layers, [pixel](const auto& region) {
        return Click_Object(pixel, *region);
    });
    if (hit == Drawing_Canvas_Layers.end()) return false;
    Selected_Layer = hit - Drawing_Canvas_Layers.begin();
    return true;
}

void Canvas::prepareStamp(const StampChoice& stamp) {
    const BitmapData& swatch = *Swatches_Holder.at(static_cast<int>(stamp.swatch));
    stampSize_ = {swatch.width() * stamp.scale, swatch.height() * stamp.scale};
    const auto [width, height] = truncated(stampSize_);
    stamp_ = BitmapData(width, height);
    drawBitmap(stamp_, swatch,
               {.matrix = Matrix::scaling(stamp.scale, stamp.scale),
                .smoothing = true,
                .colorTransform = ColorTransform::solid(stamp.color, Selected_Alpha)});
    preparedFor_ = stamp;
}

void Canvas::Paint_Coloring_Page(Point centre, const StampChoice& stamp) {
    // Nothing is prepared at first, and an empty preparedFor_ differs from any choice, so the
    // first stamp is made here too.
    if (preparedFor_ != stamp) prepareStamp(stamp);
    const Bitmap& region = *Drawing_Canvas_Layers.at(Selected_Layer);
    // Centred by the uncut size: a swatch 45 wide at scale 0.5 measures 22.5, its bitmap 22, and a
    // centre at 100 puts the left edge at 100 - 11.25, cut to 88.
    const auto [left, top] = truncated(centre - stampSize_ / 2);
    drawBitmap(*paint_, stamp_,
               {.matrix = Matrix::translation(left, top),
                .mask = region.bitmapData().get(),
                .maskPosition = truncated(region.position())});
}

void Canvas::Paint_Coloring_Full(Rgb color) {
    const Bitmap& region = *Drawing_Canvas_Layers.at(Selected_Layer);
    // The region's own picture is drawn in one colour, so the edge of the fill need not be
    // searched for.
    drawBitmap(*paint_, *region.bitmapData(),
               {.matrix = region.transform(), .colorTransform = ColorTransform::solid(color)});
}

void Canvas::Adding_Undo() {
    if (Drawing_Undos.size() == kUndoSteps) Drawing_Undos.pop_front();
    Drawing_Undos.push_back(*paint_);
}

void Canvas::Using_Undo() {
    if (Drawing_Undos.empty()) return;
    // Copied into paint_ rather than put in its place, because the Bitmap on show was made from
    // that object.
    copyPixels(*paint_, Drawing_Undos.back(), paint_->rect(), {});
    Drawing_Undos.pop_back();
}

BitmapData Canvas::GetStageBitmap() {
    BitmapData picture(paint_->width(), paint_->height());
    drawObject(picture, *this);
    return picture;
}

}  // namespace qb::cpubook
