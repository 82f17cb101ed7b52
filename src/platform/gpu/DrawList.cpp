/*
 * Collects textured quads in drawing order and groups neighbours with equal state into batches. An
 * object handed to `add` renders itself through `draw` and `fill`, which append four vertices per
 * quad and open a new batch when the style changes. `reset` must come first, as it sets the target
 * that bounds every clip. Styles hold ids and versions apart from the pictures, so lists can still
 * be compared once the pictures are released.
 */
#include "platform/gpu/DrawList.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

const Texture& white() {
    // One texture serves every fill, and the colour sits in the vertices, so neighbouring fills of
    // different colours can share a batch.
    static const Texture texture = Texture::fromColor(1, 1, opaque(kWhite));
    return texture;
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

DrawList::Picture pictureOf(const Texture& texture, bool smoothing) {
    return {texture.source()->id(), texture.source()->version(), smoothing};
}

Matrix toUnitSquare(const Mask& mask) {
    // With an area that starts at 10 and is 20 wide, 15 maps to 5 and then to 0.25.
    return mask.matrix.inverted()
        .then(Matrix::translation(-mask.area.x, -mask.area.y))
        .then(Matrix::scaling(1 / mask.area.width, 1 / mask.area.height));
}

}  // namespace

void DrawList::reset(int width, int height) {
    target_ = {0, 0, width, height};
    vertices_.clear();
    batches_.clear();
    coversTarget_ = false;
}

void DrawList::add(DisplayObject& object, const Matrix& matrix) {
    if (object.visible) object.render(*this, {matrix, std::clamp(object.alpha, 0.0, 1.0)});
}

void DrawList::releasePictures() {
    for (Batch& batch : batches_) batch.source = batch.maskSource = nullptr;
}

bool DrawList::looksLike(const DrawList& other) const {
    const auto same = [](const Batch& a, const Batch& b) {
        return a.quads == b.quads && a.style == b.style;
    };
    return target_ == other.target_ && std::ranges::equal(batches_, other.batches_, same) &&
           vertices_ == other.vertices_;
}

const Texture* DrawList::maskTexture(const RenderState& state) const {
    if (!state.mask) return nullptr;
    const Mask& mask = *state.mask;
    const bool solid = mask.texture.empty() || mask.texture.source()->opaque();
    // `draw` then cuts by `state.clip` alone, so that clip must already be held to the mask's
    // area.
    if (solid && isUpright(mask.matrix)) return nullptr;  // the clip rectangle does it all
    return solid ? &white() : &mask.texture;
}

void DrawList::draw(const Texture& texture, const Rect& area, Paint paint,
                    const RenderState& state) {
    const Rect bounds = state.matrix.apply(area);
    const bool clipped = state.clip != RenderState::kEverywhere;
    const IntRect clip = clipped ? roundedToPixels(state.clip).intersection(target_) : target_;
    if (!bounds.intersects(toRect(clip))) return;

    const Ref<TextureSource>& source = texture.source();
    if (source->width() == 0) return;  // its pixels have been freed
    const Texture* mask = maskTexture(state);
    Style style{.picture = pictureOf(texture, paint.smoothing), .clip = clip};
    if (mask) {
        style.mask = pictureOf(*mask, state.mask->smoothing);
        style.toMask = toUnitSquare(*state.mask);
        style.maskRegion = mask->region();
    }

    const bool solid = !mask && state.alpha >= 1 && source->opaque();
    // Only an upright quad fills its bounding box. On a target 100 wide, edges at -0.3 and 100.2
    // round to 0 and 100, which covers it.
    if (solid && isUpright(state.matrix) && roundedToPixels(bounds).intersection(clip) == target_) {
        reset(target_.width, target_.height);  // nothing beneath would show
        // Set after the reset, which clears it.
        coversTarget_ = true;
    }

    // A sheet that is added to while the list is made is still one picture, drawn as it ends up.
    if (!batches_.empty() && batches_.back().source == source) {
        batches_.back().style.picture.version = style.picture.version;
    }
    // Only the last batch is tried, since joining an earlier one would change what lies on top.
    if (batches_.empty() || batches_.back().style != style) {
        batches_.push_back({style, source, mask ? mask->source() : nullptr});
    }
    ++batches_.back().quads;
    // One quad that is not solid makes the whole batch need blending.
    batches_.back().opaque &= solid;

    const auto alpha = static_cast<unsigned>(std::lround(state.alpha * 255));
    const Pixel color = premultiply(alpha << 24 | (paint.tint & kWhite));
    // A region from 16 to 48 in a source 64 wide gives 0.25 to 0.75.
    const Rect uv = Matrix::scaling(1.0 / source->width(), 1.0 / source->height())
                        .apply(toRect(texture.region()));
    const auto corner = [&](double x, double y, double u, double v) {
        const Point at = state.matrix.apply(Point{x, y});
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                             static_cast<float>(u), static_cast<float>(v), color});
    };
    // Whoever indexes the vertices depends on this order: left before right, the upper pair before
    // the lower.
    corner(area.x, area.y, uv.x, uv.y);
    corner(area.right(), area.y, uv.right(), uv.y);
    corner(area.x, area.bottom(), uv.x, uv.bottom());
    corner(area.right(), area.bottom(), uv.right(), uv.bottom());
}

void DrawList::fill(const Rect& area, Rgb color, const RenderState& state) {
    draw(white(), area, {color, false}, state);
}

}  // namespace qb
