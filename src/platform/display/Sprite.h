#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/VectorLayer.h"

namespace qb {

/// A display object that owns others and draws them first to last.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// A touch on any descendant counts as a touch on this sprite.
    bool touchGroup = false;

    /// A vector drawing beneath the children. It is hit on its whole bounds.
    Graphics& graphics();

    /// Makes a child on top of the others.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// The same, at a position.
    template <class T, class... Args>
    Ref<T> place(Point where, Args&&... args) {
        auto child = make<T>(std::forward<Args>(args)...);
        child->moveTo(where);
        return addChild(std::move(child));
    }

    /// Puts a child on top, taking it from wherever it was.
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        addChildAt(child, numChildren());
        return child;
    }

    /// An index out of range means the nearest end.
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does nothing for null or for an object that is not a child.
    void removeChild(Borrowed<DisplayObject> child, bool andDispose = false);
    void removeChildren(bool andDispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    const Ref<DisplayObject>& childAt(int index) const { return children_.at(index); }
    Ref<DisplayObject> childByName(std::string_view childName) const;

    /// -1 for an object that is not a child.
    int childIndex(Borrowed<const DisplayObject> child) const;

    /// True for this sprite and for all its descendants.
    bool contains(Borrowed<const DisplayObject> object) const;

    /// Sends an event to this sprite and to every descendant, parents first.
    void broadcast(EventType<> type);
    void broadcast(Event& event);

    const Sprite* asSprite() const final { return this; }
    void dispose() override;
    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void paint(Painter& painter, const RenderState& state) override;
    DisplayObject* hitContent(Point local) override;

private:
    std::vector<Ref<DisplayObject>> children_;
    std::unique_ptr<VectorLayer> drawing_;
};

}  // namespace qb
