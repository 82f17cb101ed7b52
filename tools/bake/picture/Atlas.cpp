/*
 * Packs sprites into one sheet and writes it with an XML list of where each one lies. A skyline
 * layout is tried at many widths and the one with the smallest area wins, after which the pixels
 * are copied with their edges repeated into the padding. Places and XML entries keep the order of
 * the sprites given, although the layout handles them by height.
 */
#include "bake/picture/Atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "bake/base/Error.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/picture/Encode.h"

namespace bake {
namespace {

constexpr int kPadding = 2;
constexpr int kWidthStep = 32;

struct Layout {
    Size size;
    std::vector<Point> places;

    int area() const { return size.width * size.height; }
};

/// Tallest first, each sprite goes as high as it can under those already placed.
std::optional<Layout> layOut(const std::vector<Sprite>& sprites, Size limit) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so sprites of equal height keep their given order and the same input gives the same
    // sheet.
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return sprites[i].image.height; });

    // Starts at 1 x 1 because Image refuses an empty size, so a list without sprites still gives a
    // sheet.
    Layout layout{{1, 1}, std::vector<Point>(sprites.size())};
    // For each column, the first row below everything placed so far.
    std::vector<int> filledTo(limit.width);
    for (size_t i : order) {
        const int width = sprites[i].image.width + 2 * kPadding;
        const int height = sprites[i].image.height + 2 * kPadding;
        // A row at the limit means that no place was found. It fails the height test after the
        // loop, as happens for a sprite wider than the limit.
        Point best{0, limit.height};
        for (int x = 0; x + width <= limit.width; ++x) {
            // A column already filled to the best row cannot win. One level with its left
            // neighbour cannot either, since starting one further left reaches at least as high.
            if (filledTo[x] >= best.y || (x > 0 && filledTo[x] == filledTo[x - 1])) continue;
            const int y = *std::max_element(filledTo.begin() + x, filledTo.begin() + x + width);
            // Only a strictly higher place wins, so ties go to the left. After a 100 x 50 sprite,
            // whose cell is 104 x 54, a 60 x 50 one first finds (0, 54) and then the better (104,
            // 0).
            if (y < best.y) best = {x, y};
        }
        if (best.y + height > limit.height) return {};
        std::fill_n(filledTo.begin() + best.x, width, best.y + height);
        // The place is that of the picture itself, inside its padding: a cell at (104, 0) gives
        // (106, 2).
        layout.places[i] = {best.x + kPadding, best.y + kPadding};
        layout.size = {std::max(layout.size.width, best.x + width),
                       std::max(layout.size.height, best.y + height)};
    }
    return layout;
}

Layout smallestLayout(const std::vector<Sprite>& sprites) {
    // The larger side is tried only when no width works with the smaller one.
    for (int side : {2048, 4096}) {
        std::optional<Layout> best;
        for (int width = side; width > 0; width -= kWidthStep) {
            const std::optional<Layout> layout = layOut(sprites, {width, side});
            // Compares the area really used, not the limit. On a tie the earlier, wider limit
            // stays.
            if (layout && (!best || layout->area() < best->area())) best = layout;
        }
        if (best) return *best;
    }
    throw Error("the pictures do not fit a sheet of 4096 x 4096");
}

}  // namespace

Sheet pack(const std::vector<Sprite>& sprites) {
    const Layout layout = smallestLayout(sprites);
    Sheet sheet{Image(layout.size), layout.places};
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Image& image = sprites[i].image;
        for (int y = -kPadding; y < image.height + kPadding; ++y) {
            for (int x = -kPadding; x < image.width + kPadding; ++x) {
                // Clamping repeats the edge: columns -2 and -1 both read column 0. Each cell has
                // room for this, as layOut counted the padding on both sides.
                sheet.image.at(sheet.places[i].x + x, sheet.places[i].y + y) =
                    image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            }
        }
    }
    return sheet;
}

void writeAtlas(const fs::path& folder, const std::string& name,
                const std::vector<Sprite>& sprites) {
    const Sheet sheet = pack(sprites);
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    setAttribute(atlas, "imagePath", name + ".png");
    std::set<std::string> names;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Names are checked before either file is written, so a duplicate leaves no half-made
        // atlas.
        if (!names.insert(sprites[i].name).second)
            throw Error("two pictures are named " + quote(sprites[i].name));
        // The slow coloring book reads these by their order.
        pugi::xml_node entry = atlas.append_child("SubTexture");
        setAttribute(entry, "name", sprites[i].name);
        entry.append_attribute("x") = sheet.places[i].x;
        entry.append_attribute("y") = sheet.places[i].y;
        entry.append_attribute("width") = sprites[i].image.width;
        entry.append_attribute("height") = sprites[i].image.height;
    }
    writeImage(folder / (name + ".png"), sheet.image);
    writeFile(folder / (name + ".xml"), toXml(document));
}

}  // namespace bake
