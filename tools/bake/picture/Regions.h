#pragma once

#include "bake/picture/Atlas.h"

namespace bake {

/// The areas of a line drawing that can be coloured. Every pixel belongs to exactly one: they meet
/// under the middle of the lines, and a patch too small for a finger goes with a neighbour.
/// The small whites of eyes and teeth make one region together, so filling a face spares them.
class Regions {
public:
    explicit Regions(const Image& drawing);

    int count() const { return count_; }

    /// Regions are numbered from 0, in reading order.
    int at(int x, int y) const { return labels_[y * size_.width + x]; }

    struct Mask {
        Image image;  ///< Opaque white on transparent, no larger than the region.
        Point corner;
    };
    Mask mask(int region) const;

    /// Black on transparent.
    Image lineArt() const;

    /// Each region in a colour of its own, under the lines.
    Image falseColours() const;

private:
    template <typename Visit>
    void forNeighbours(int pixel, Visit visit) const;

    int labelPatches();
    std::vector<bool> findRoomyPatches(int patches) const;
    void gatherWhites(const Image& drawing, std::vector<bool>& roomy);
    void growUnderLines();
    void mergeSlivers(const std::vector<bool>& roomy);

    Size size_;
    std::vector<uint8_t> ink_;
    std::vector<int> labels_;
    int count_ = 0;
};

}  // namespace bake
