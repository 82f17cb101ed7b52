/*
 * Keeps the child list and the children's `parent_` pointers in step, and passes events, bounds,
 * painting and hit tests down the tree. A parent holds its children by `Ref`, while they point
 * back without owning. Stage events go out after the list and the pointers have changed, so
 * listeners see the new tree. Painting runs first to last and hit testing last to first, so the
 * child drawn on top is hit first.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cassert>

namespace qb {
namespace {

void collect(DisplayObject& object, Snapshot<DisplayObject*>& tree) {
    tree.add(&object);
    if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children()) collect(*child, tree);
    }
}

void sendToTree(DisplayObject& root, Event& event) {
    const DeferredFree deferred;
    Snapshot<DisplayObject*> tree;
    // The receivers are fixed before the first event goes out, so listeners may add or remove
    // children without upsetting the walk. An object removed meanwhile still gets the event.
    collect(root, tree);
    for (std::size_t i = 0; i < tree.size(); ++i) tree[i]->dispatchEvent(event);
}

void sendToTree(DisplayObject& root, EventType<> type) {
    Event event(type);
    sendToTree(root, event);
}

}  // namespace

Sprite::~Sprite() {
    // A child may live on through another reference, and must not keep a pointer to a sprite that
    // is gone.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Graphics& Sprite::graphics() {
    if (!drawing_) drawing_ = std::make_unique<VectorLayer>();
    return drawing_->graphics;
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    // Refuses null, this sprite itself and any sprite that holds it, which would close a loop in
    // the tree.
    assert(child && !(child->asSprite() && child->asSprite()->contains(this)));
    const DeferredFree deferred;
    // A child that only changes place never leaves the stage, so it gets no stage events.
    const bool onlyMoves = child->parent_ == this;
    if (onlyMoves) {
        std::erase(children_, child);
    } else {
        child->removeFromParent();
    }
    child->parent_ = this;
    // The index counts without the child's old entry: moving A to 1 in A, B, C gives B, A, C. For
    // a child moved to the top by `addChild`, the index 3 is clamped to 2.
    const auto place = children_.begin() + std::clamp(index, 0, numChildren());
    DisplayObject& added = **children_.insert(place, std::move(child));
    if (!onlyMoves && stage()) sendToTree(added, Event::ADDED_TO_STAGE);
}

void Sprite::removeChild(Borrowed<DisplayObject> child, bool andDispose) {
    if (!child.get() || child->parent_ != this) return;
    const DeferredFree deferred;
    const bool wasOnStage = stage() != nullptr;
    // Keeps the object alive for the events and `dispose` below once the list has dropped its
    // reference.
    const Ref<DisplayObject> removed = child->shared_from_this();
    std::erase(children_, removed);
    removed->parent_ = nullptr;
    if (wasOnStage) sendToTree(*removed, Event::REMOVED_FROM_STAGE);
    if (andDispose) removed->dispose();
}

void Sprite::removeChildren(bool andDispose) {
    const DeferredFree deferred;
    while (!children_.empty()) removeChild(children_.front(), andDispose);
}

Ref<DisplayObject> Sprite::childByName(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

int Sprite::childIndex(Borrowed<const DisplayObject> child) const {
    const auto found = std::ranges::find_if(
        children_, [&](const auto& other) { return other.get() == child.get(); });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool Sprite::contains(Borrowed<const DisplayObject> object) const {
    for (const DisplayObject* next = object.get(); next; next = next->parent_) {
        if (next == this) return true;
    }
    return false;
}

void Sprite::broadcast(EventType<> type) {
    sendToTree(*this, type);
}

void Sprite::broadcast(Event& event) {
    sendToTree(*this, event);
}

void Sprite::dispose() {
    const DeferredFree deferred;
    // Loops over a copy, so the list may change while children are disposed of.
    for (const auto& child : std::vector(children_)) child->dispose();
    DisplayObject::dispose();
}

Rect Sprite::boundsUnder(const Matrix& matrix) const {
    // A sprite with no drawing or children gives a rectangle of no size at its origin.
    Rect all{matrix.tx, matrix.ty, 0, 0};
    if (drawing_) all = all.united(matrix.apply(drawing_->graphics.bounds()));
    for (const auto& child : children_) {
        all = all.united(child->boundsUnder(child->transform().then(matrix)));
    }
    return all;
}

void Sprite::paint(Painter& painter, const RenderState& state) {
    if (drawing_) drawing_->paint(painter, state);
    RenderState inner = state;
    for (const auto& child : children_) {
        if (!child->visible || child->alpha <= 0 || child->isMask()) continue;
        inner.matrix = child->transform().then(state.matrix);
        // Starts from `state.alpha` each time, so siblings do not fade one another: 0.5 within 0.5
        // gives 0.25. An alpha above 1 counts as 1.
        inner.alpha = state.alpha * std::min(child->alpha, 1.0);
        child->render(painter, inner);
    }
}

DisplayObject* Sprite::hitContent(Point local) {
    for (std::size_t i = children_.size(); i-- > 0;) {
        const auto& child = children_[i];
        const Matrix matrix = child->transform();
        // A child scaled to nothing has no way back to its own coordinates, and cannot be hit.
        if (!matrix.invertible()) continue;
        if (DisplayObject* hit = child->hitTest(matrix.inverted().apply(local))) {
            return touchGroup ? this : hit;
        }
    }
    // The drawing lies beneath the children, so it is tried last.
    return drawing_ && drawing_->graphics.bounds().contains(local) ? this : nullptr;
}

}  // namespace qb
