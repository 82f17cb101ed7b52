/*
 * Places, measures, hit-tests and draws one node of the display tree. Transforms are worked out
 * from the plain fields on each call, by walking up the parents, so there is no cached matrix to
 * invalidate. Drawing goes through the mask first, then the filters, then the subclass's `paint`.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/display/FilterLayer.h"
#include "platform/display/Stage.h"

namespace qb {
namespace {

int liveObjects = 0;

/// Notes the first thing that an object draws.
struct MaskFinder final : Painter {
    void draw(const Texture& texture, const Rect& area, Paint paint,
              const RenderState& state) override {
        // Keeps only the first draw; later ones do not add to the mask.
        if (!found) found = Mask{texture, area, state.matrix, paint.smoothing};
    }
    void fill(const Rect& area, Rgb /*color*/, const RenderState& state) override {
        draw({}, area, {}, state);
    }

    std::optional<Mask> found;
};

}  // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    // Lowers the mask's user count, so a mask that outlives this object can be drawn and touched
    // again.
    setMask(nullptr);
    --liveObjects;
}

int DisplayObject::liveCount() {
    return liveObjects;
}

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

// Leaves x and y alone, so the content shifts in the parent unless its centre was the pivot
// already.
void DisplayObject::centrePivot() {
    const Point centre = localBounds().centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

// Measures without the present scale, so repeated calls do not add up: an own width of 50
// stretched to 100 gives scaleX 2 each time. A side without extent keeps its scale.
void DisplayObject::stretchTo(double newWidth, double newHeight) {
    const Rect own = localBounds();
    if (own.width > 0) scaleX = newWidth / own.width;
    if (own.height > 0) scaleY = newHeight / own.height;
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return boundsUnder(globalTransform().then(space.globalTransform().inverted()));
}

Rect DisplayObject::filteredBounds() const {
    Rect all = localBounds();
    if (const Sprite* sprite = asSprite()) {
        for (const auto& child : sprite->children()) {
            // Children are grown by their own filters first, as this object's filters apply to the
            // finished whole.
            all = all.united(child->transform().apply(child->filteredBounds()));
        }
    }
    for (const GlowFilter& glow : filters) all = all.inflated(glow.marginX(), glow.marginY());
    return all;
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0) matrix = matrix.then(Matrix::rotation(rotation));
    // Makes the pivot land on (x, y). With x 100, pivotX 10, scaleX 2 and no rotation, tx is 80,
    // and the pivot maps to 2 * 10 + 80 = 100.
    matrix.tx = x - pivotX * matrix.a - pivotY * matrix.c;
    matrix.ty = y - pivotX * matrix.b - pivotY * matrix.d;
    return matrix;
}

Matrix DisplayObject::globalTransform() const {
    return parent_ ? transform().then(parent_->globalTransform()) : transform();
}

Stage* DisplayObject::stage() {
    return parent_ ? parent_->stage() : dynamic_cast<Stage*>(this);
}

void DisplayObject::removeFromParent(bool andDispose) {
    if (parent_) {
        parent_->removeChild(this, andDispose);
    } else if (andDispose) {
        dispose();
    }
}

void DisplayObject::bringToFront() {
    if (parent_) parent_->addChild(shared_from_this());
}

void DisplayObject::dispose() {
    removeEventListeners();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // Releasing the old mask before counting the new one leaves the count right when both are the
    // same object.
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskUsers_;
}

// Needs a mask to be set. One with a parent is taken up to the top of its tree and back down into
// this object's coordinates.
Matrix DisplayObject::maskTransform() const {
    if (!mask_->parent_) return mask_->transform();
    return mask_->globalTransform().then(globalTransform().inverted());
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible || !touchable || isMask()) return nullptr;
    if (mask_ && !mask_->boundsUnder(maskTransform()).contains(local)) return nullptr;
    return hitContent(local);
}

DisplayObject* DisplayObject::hitContent(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter& painter, const RenderState& state) {
    if (!mask_) return paintFiltered(painter, state);

    MaskFinder finder;
    mask_->paint(finder, {.matrix = maskTransform().then(state.matrix)});
    if (!finder.found) return;

    RenderState masked = state;
    // Points into the local `finder`, so it holds only until this call returns.
    masked.mask = &*finder.found;
    masked.clip = state.clip.intersection(masked.mask->matrix.apply(masked.mask->area));
    if (!masked.clip.empty()) paintFiltered(painter, masked);
}

void DisplayObject::paintFiltered(Painter& painter, const RenderState& state) {
    if (filters.empty()) return paint(painter, state);
    // Made on first use and then kept, since it holds the picture that later frames reuse.
    if (!filterLayer_) filterLayer_ = std::make_unique<FilterLayer>();
    filterLayer_->paint(*this, painter, state);
}

EventDispatcher* DisplayObject::bubblesTo() const {
    return parent_;
}

}  // namespace qb
