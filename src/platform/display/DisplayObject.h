#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/display/Painter.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Matrix.h"
#include "platform/raster/Glow.h"

namespace qb {

class FilterLayer;
class Sprite;
class Stage;

/// A node of the display tree, on either layer. Make it with `make` or a sprite's `add`.
/// The fields are plain because the renderer finds out by itself whether a frame differs.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< radians, clockwise
    double pivotX = 0;    ///< the own point that lies at (x, y)
    double pivotY = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;

    /// Applied in turn, in own units. They run on the CPU each time the content changes.
    std::vector<GlowFilter> filters;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    void centrePivot();

    /// Sets `visible` and `touchable` together.
    void setShown(bool shown) { visible = touchable = shown; }

    /// In the parent's coordinates, so with scale and rotation.
    Rect bounds() const { return boundsUnder(transform()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// Scales the object to the given size.
    void stretchTo(double newWidth, double newHeight);

    Rect localBounds() const { return boundsUnder({}); }
    Rect globalBounds() const { return boundsUnder(globalTransform()); }
    Rect boundsIn(const DisplayObject& space) const;

    /// In own coordinates, grown by the filters of this object and of its descendants.
    Rect filteredBounds() const;

    /// The bounding box of the content after `matrix` is applied to its own coordinates.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    /// From own coordinates to the parent's, and to those of the stage (or the topmost ancestor).
    Matrix transform() const;
    Matrix globalTransform() const;
    Point localToGlobal(Point point) const { return globalTransform().apply(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().apply(point); }

    virtual const Sprite* asSprite() const { return nullptr; }
    Sprite* parent() const { return parent_; }
    Stage* stage();
    void removeFromParent(bool andDispose = false);
    void bringToFront();

    /// Drops the listeners of this object and of its descendants. It may be added again later.
    virtual void dispose();

    /// Shows this object only where `mask`, a single picture or quad or a sprite holding one, is
    /// opaque, and takes touches only within its bounds. A mask that has a parent counts where it
    /// lies and is not drawn itself; one without is placed in this object's own coordinates.
    void setMask(Ref<DisplayObject> mask);
    const Ref<DisplayObject>& mask() const { return mask_; }
    bool isMask() const { return maskUsers_ > 0; }

    /// The frontmost object at a point in own coordinates. Hidden and untouchable objects are
    /// never hit; those at alpha 0 are.
    DisplayObject* hitTest(Point local);

    /// Draws the content through its filters and mask. The state already includes own transform and
    /// alpha.
    void render(Painter& painter, const RenderState& state);

    /// How many display objects exist.
    static int liveCount();

protected:
    virtual void paint(Painter& painter, const RenderState& state) = 0;
    virtual DisplayObject* hitContent(Point local);

    EventDispatcher* bubblesTo() const override;

private:
    friend class FilterLayer;
    friend class Sprite;

    Matrix maskTransform() const;
    void paintFiltered(Painter& painter, const RenderState& state);

    Sprite* parent_ = nullptr;
    Ref<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::unique_ptr<FilterLayer> filterLayer_;
};

}  // namespace qb
