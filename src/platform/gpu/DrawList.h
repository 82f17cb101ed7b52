#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace qb {

/// What the GPU is to draw: quads, gathered into as few batches as their order allows.
/// It is filled anew each frame and keeps its memory, so a steady frame allocates nothing.
class DrawList final : public Painter {
public:
    struct Vertex {
        float x, y, u, v;
        Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    /// A picture as it was when it was listed.
    struct Picture {
        std::uint64_t id = 0;
        std::uint64_t version = 0;
        bool smoothing = false;

        bool operator==(const Picture&) const = default;
    };

    /// All that must be equal for quads to share a draw call.
    struct Style {
        Picture picture;
        Picture mask;   ///< id 0 for none
        Matrix toMask;  ///< from the target's pixels to 0..1 across the mask
        IntRect maskRegion;
        IntRect clip;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        Ref<TextureSource> source;
        Ref<TextureSource> maskSource;
        int quads = 0;
        bool opaque = true;  ///< needs no blending
    };

    /// Starts again, for a target of this size in pixels.
    void reset(int width, int height);

    /// Adds the content of an object; `matrix` takes the place of its own transform.
    void add(DisplayObject& object, const Matrix& matrix);

    /// Lets go of the pictures. The list can still be compared afterwards, but not drawn.
    void releasePictures();

    bool looksLike(const DrawList& other) const;

    const IntRect& target() const { return target_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    /// True when the quads leave no pixel of the target as it was.
    bool coversTarget() const { return coversTarget_; }

    void draw(const Texture& texture, const Rect& area, Paint paint,
              const RenderState& state) override;
    void fill(const Rect& area, Rgb color, const RenderState& state) override;

private:
    const Texture* maskTexture(const RenderState& state) const;

    IntRect target_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    bool coversTarget_ = false;
};

}  // namespace qb
