#pragma once

#include <span>

#include "app/scenes/ColoringBook/Cpu/ScrollingStrip.h"

namespace qb::cpubook {

/// All that differs between the colour bars.
struct ColorBarStyle {
    enum class Measure { ColorImage, Skin };

    const char* tool;  ///< names the pictures "<tool>_Stroke_Color" and "<tool>_Stroke_Skin"
    Measure pitchFrom = Measure::ColorImage;
    int leftMargin = 50;
    Measure heightFrom = Measure::ColorImage;
    int extraHeight = 10;
    int drop = 0;   ///< of the items, below the strip's middle
    int raise = 0;  ///< of the glowing copy that marks the chosen item

    /// A picture that marks the chosen item in place of that copy.
    const char* marker = nullptr;
};

/// One tool in every colour of the palette, with the chosen one marked.
class ColorBar : public ScrollingStrip {
public:
    ColorBar(const ColorBarStyle& style, const SheetManager& Core_Assets,
             std::span<const Rgb> palette);

    /// Selects the item that is hit.
    std::optional<int> Click_Bar(Point position);

    /// Does nothing at all to an active bar.
    void Activate_Bar(int selection);
    void Update_Bar() final;

    /// Hides the mark until an item is hit or the bar is next activated. A fixed marker stays.
    void Override_Close_Selection();

private:
    void tint(Rgb color);
    void select(int index);

    std::span<const Rgb> Color_List;
    Ref<DisplayObject> Selected_Overlay;
    Ref<BitmapData> colorImage_;  ///< of the glowing copy; null with a fixed marker
    int pitch_ = 0;
    double firstCentre_ = 0;
};

template <const ColorBarStyle& style>
class ColorBarOf : public ColorBar {
public:
    ColorBarOf(const SheetManager& Core_Assets, std::span<const Rgb> palette)
        : ColorBar(style, Core_Assets, palette) {}
};

inline constexpr ColorBarStyle kCrayons{.tool = "Crayon", .drop = 104, .raise = 34};
inline constexpr ColorBarStyle kBrushes{.tool = "Brush", .drop = 74, .raise = 5};
inline constexpr ColorBarStyle kChalks{.tool = "Chalk", .drop = 80, .raise = 14};
inline constexpr ColorBarStyle kSprays{.tool = "Spray",
                                       .heightFrom = ColorBarStyle::Measure::Skin,
                                       .extraHeight = 30,
                                       .drop = 60,
                                       .raise = 10};
inline constexpr ColorBarStyle kBuckets{.tool = "Bucket",
                                        .pitchFrom = ColorBarStyle::Measure::Skin,
                                        .leftMargin = 0,
                                        .heightFrom = ColorBarStyle::Measure::Skin,
                                        .extraHeight = 30,
                                        .drop = 10,
                                        .marker = "Bucket_Selector_Overlay"};

using Coloring_Book_Tools_Crayons = ColorBarOf<kCrayons>;
using Coloring_Book_Tools_Brushes = ColorBarOf<kBrushes>;
using Coloring_Book_Tools_Chalks = ColorBarOf<kChalks>;
using Coloring_Book_Tools_Sprays = ColorBarOf<kSprays>;
using Coloring_Tools_Buckets = ColorBarOf<kBuckets>;

}  // namespace qb::cpubook
