/*
 * Divides a line drawing into the regions a child can colour. Pixels light enough count as paper,
 * and connected paper forms patches. Patches too small for a finger are merged into a neighbouring
 * region, apart from small natural whites, which are gathered into one region. Labels first hold
 * patch numbers and spread under the lines, and at the end they become region numbers, from which
 * masks and previews are drawn.
 */
#include "bake/picture/Regions.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/base/Error.h"

namespace bake {
namespace {

constexpr int kNone = -1;
// Pixels with less ink than this are paper, the others are line.
constexpr int kLineInk = 128;
constexpr uint32_t kNaturalWhite = 0xfffffffe;  // As drawOutlines fills eyes and teeth.

// A finger needs this many pixels, with room somewhere for a square of this side.
constexpr int kLeastArea = 700;
constexpr int kLeastSquare = 14;

/// How dark a pixel is when laid on white.
uint8_t inkOf(uint32_t pixel) {
    // The formula below would give 255 - 254 = 1 for this colour, so it is set to no ink at all.
    if (pixel == kNaturalWhite) return 0;
    // With premultiplied colours this is the alpha less the mean colour: 255 for opaque black, 0
    // for opaque white and 0 for a transparent pixel.
    return (pixel >> 24) - ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3;
}

}  // namespace

Regions::Regions(const Image& drawing)
    : size_(drawing.size()), ink_(drawing.pixels.size()), labels_(ink_.size(), kNone) {
    std::ranges::transform(drawing.pixels, ink_.begin(), inkOf);
    // The order matters: room is judged on bare paper, before the patches grow under the lines,
    // and merging needs every pixel to have a label.
    std::vector<bool> roomy = findRoomyPatches(labelPatches());
    if (std::ranges::count(roomy, true) == 0) throw Error("the drawing has no area to colour");
    gatherWhites(drawing, roomy);
    growUnderLines();
    mergeSlivers(roomy);
}

template <typename Visit>
void Regions::forNeighbours(int pixel, Visit visit) const {
    const int x = pixel % size_.width;
    // The tests on x keep a pixel at the side of the drawing from taking one in the next or
    // previous row as its neighbour.
    if (x > 0) visit(pixel - 1);
    if (x + 1 < size_.width) visit(pixel + 1);
    if (pixel >= size_.width) visit(pixel - size_.width);
    if (pixel + size_.width < std::ssize(labels_)) visit(pixel + size_.width);
}

/// Numbers the connected patches of paper, and gives their count.
int Regions::labelPatches() {
    int patches = 0;
    std::vector<int> open;
    const auto claim = [&](int pixel) {
        if (labels_[pixel] != kNone || ink_[pixel] >= kLineInk) return;
        // Labelled when pushed and not when popped, so no pixel enters the stack twice.
        labels_[pixel] = patches;
        open.push_back(pixel);
    };
    for (int seed = 0; seed < std::ssize(labels_); ++seed) {
        claim(seed);
        // Still empty if the seed is line or belongs to an earlier patch, and then no number is
        // used up.
        if (open.empty()) continue;
        while (!open.empty()) {
            const int pixel = open.back();
            open.pop_back();
            forNeighbours(pixel, claim);
        }
        ++patches;
    }
    return patches;
}

std::vector<bool> Regions::findRoomyPatches(int patches) const {
    // The side of the largest square of paper that has each pixel as its bottom right corner.
    std::vector<int> square(labels_.size()), area(patches), largest(patches);
    const int width = size_.width;
    for (int pixel = 0; pixel < std::ssize(labels_); ++pixel) {
        const int patch = labels_[pixel];
        if (patch == kNone) continue;
        const bool onEdge = pixel < width || pixel % width == 0;
        // A square can grow by one only if the squares ending left, above and diagonally allow it:
        // sides of 3, 3 and 2 give 3. Line pixels stay 0, which stops squares from crossing them.
        square[pixel] = 1 + (onEdge ? 0
                                    : std::min({square[pixel - 1], square[pixel - width],
                                                square[pixel - width - 1]}));
        largest[patch] = std::max(largest[patch], square[pixel]);
        ++area[patch];
    }
    // Both limits count: a strip of 10 x 200 has area enough but no square of 14, while 14 x 50
    // just passes.
    std::vector<bool> roomy(patches);
    for (int i = 0; i < patches; ++i)
        roomy[i] = area[i] >= kLeastArea && largest[i] >= kLeastSquare;
    return roomy;
}

/// Relabels the small white patches as one new patch, which counts as roomy.
void Regions::gatherWhites(const Image& drawing, std::vector<bool>& roomy) {
    std::vector<bool> white(roomy.size());
    for (size_t pixel = 0; pixel < labels_.size(); ++pixel) {
        // Natural white has no ink, so such a pixel always has a label to look up. Whites in a
        // roomy patch stay with that patch.
        if (drawing.pixels[pixel] == kNaturalWhite && !roomy[labels_[pixel]])
            white[labels_[pixel]] = true;
    }
    if (std::ranges::count(white, true) == 0) return;
    for (int& label : labels_) {
        // The next unused number: with patches 0 to 4 it is 5, which the push_back below makes a
        // valid index. The old numbers are left without pixels, so their entries no longer matter.
        if (label != kNone && white[label]) label = static_cast<int>(roomy.size());
    }
    roomy.push_back(true);
}

void Regions::growUnderLines() {
    std::vector<int> queue;
    for (int pixel = 0; pixel < std::ssize(labels_); ++pixel) {
        if (labels_[pixel] != kNone) queue.push_back(pixel);
    }
    // Goes by index because the queue grows during the loop. All patches spread one step at a
    // time, so a line pixel goes to a patch nearest to it in steps.
    for (size_t i = 0; i < queue.size(); ++i) {
        const int label = labels_[queue[i]];
        forNeighbours(queue[i], [&](int pixel) {
            if (labels_[pixel] != kNone) return;
            labels_[pixel] = label;
            queue.push_back(pixel);
        });
    }
}

void Regions::mergeSlivers(const std::vector<bool>& roomy) {
    const int patches = static_cast<int>(roomy.size());
    std::vector<int> area(patches), regionOf(patches, kNone);
    std::vector<std::map<int, int>> borders(patches);
    for (int pixel = 0; pixel < std::ssize(labels_); ++pixel) {
        const int patch = labels_[pixel];
        // No label is kNone by now, as the patches have spread over the whole drawing. The areas
        // here therefore include pixels under the lines.
        ++area[patch];
        forNeighbours(pixel, [&](int other) {
            if (labels_[other] != patch) ++borders[patch][labels_[other]];
        });
    }

    std::vector<int> regionArea;
    for (int patch = 0; patch < patches; ++patch) {
        if (!roomy[patch]) continue;
        // Regions are numbered from 0 without gaps, in step with regionArea.
        regionOf[patch] = count_++;
        regionArea.push_back(area[patch]);
    }

    // A long border counts for a neighbour and a large area against it: the tip of an ear belongs
    // with the head, not the sky. Slivers among slivers are reached in later rounds.
    for (std::vector<int> settled; settled != regionOf;) {
        // Each round reads this copy and writes regionOf, so the outcome does not depend on the
        // order of the patches. The rounds end when one changes nothing.
        settled = regionOf;
        for (int patch = 0; patch < patches; ++patch) {
            if (settled[patch] != kNone) continue;
            double best = 0;
            for (const auto& [neighbour, length] : borders[patch]) {
                if (settled[neighbour] == kNone) continue;
                // A border of 30 with an area of 10000 claims 30 / 100 = 0.3, and beats a border
                // of 50 with 250000, which claims 50 / 500 = 0.1.
                const double claim = length / std::sqrt(regionArea[settled[neighbour]]);
                if (claim <= best) continue;
                best = claim;
                regionOf[patch] = settled[neighbour];
            }
        }
    }
    // Every patch with pixels has a region here, since the patches cover the drawing and at least
    // one was roomy.
    for (int& label : labels_) label = regionOf[label];
}

Regions::Mask Regions::mask(int region) const {
    // Begins inside out, so the first matching pixel sets both corners. A region without pixels
    // leaves a size below 1, which Image refuses.
    Point first{size_.width, size_.height}, last;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (at(x, y) != region) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    // Both corners are inclusive: columns 3 to 7 make a width of 5.
    Image image({last.x - first.x + 1, last.y - first.y + 1});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (at(first.x + x, first.y + y) == region) image.at(x, y) = 0xffffffff;
        }
    }
    return {std::move(image), first};
}

Image Regions::lineArt() const {
    Image image(size_);
    // Ink becomes the alpha of black, so an ink of 200 gives 0xc8000000, and paper is left
    // transparent.
    std::ranges::transform(ink_, image.pixels.begin(), [](uint32_t ink) { return ink << 24; });
    return image;
}

Image Regions::falseColours() const {
    Image image(size_);
    for (size_t i = 0; i < labels_.size(); ++i) {
        // The unsigned product wraps, which sets neighbouring numbers far apart in colour. Adding
        // 1 keeps region 0 from coming out as 0.
        const uint32_t scrambled = (labels_[i] + 1) * 2654435761u;
        image.pixels[i] = 0xff000000;
        for (int shift : {16, 8, 0}) {
            // Takes one of the upper three bytes for each channel and maps it to 80 to 255, so no
            // region is too dark to tell from the lines.
            const uint32_t light = 80 + (scrambled >> (shift + 8) & 255) * 175 / 255;
            // Ink darkens the colour, down to black at 255, so the lines show on top of the
            // regions that run beneath them.
            image.pixels[i] |= light * (255 - ink_[i]) / 255 << shift;
        }
    }
    return image;
}

}  // namespace bake
