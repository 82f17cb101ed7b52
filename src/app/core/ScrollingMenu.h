#pragma once

#include <functional>
#include <map>

#include "app/core/IControllable.h"
#include "platform/base/Callback.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace qb {

/// A list on the native layer that is dragged, flicked and tapped. Its cells are the children of
/// `menu_mc` named "button_0", "button_1" and so on. Fill it, put it on the stage, then call
/// `InitializeButtons` and `Start`.
///
/// The finger is measured in device pixels and moves the content by as many units.
class ScrollingMenu : public Sprite, public IControllable {
public:
    /// What all lists have in common. Read it with `perRun`.
    struct Shared {
        double decel = 0.8;  ///< the part of a slide's speed that is left after each frame

        /// When set, these feed a list in place of the stage's own events.
        std::function<void(Callback<>)> addEnterFrame, removeEnterFrame;
        std::function<void(Callback<MouseEvent&>)> addMouseUp, removeMouseUp;
    };

    /// The callback receives the number of a tapped cell, or -1 when a press elsewhere ends.
    explicit ScrollingMenu(Callback<int> tapped = {});

    Callback<int> clickCallback;
    Callback<> onScroll;  ///< a drag has begun

    Ref<DisplayObject> mask_mc;  ///< the window
    Ref<Sprite> menu_mc;         ///< the content; a child named "highlight_mc" is its highlight

    bool allowSubButtons = false;  ///< whether things inside a cell can be clicked
    bool horizontal = true;
    bool snapToCells = true;
    double dragThreshold = 20;
    double snapThreshold = 3;
    double slideThreshold = 5;

    /// Collects the cells and works out how far the content may move.
    void InitializeButtons();

    /// Moves the highlight to a cell and snaps to it. A negative index hides the highlight.
    void setCurrent(int index);

    bool mouseDown() const { return mouseDown_; }
    bool dragging() const { return motion_ == Motion::Dragging; }
    bool sliding() const { return motion_ == Motion::Sliding; }
    bool snapping() const { return motion_ == Motion::Snapping; }

    bool isInitialized() const override { return initialized_; }
    bool isPaused() const override { return paused_; }
    bool isRunning() const override { return running_; }

    void Init();
    void Start() override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Reset() override;
    void Destroy() override { Stop(); }

private:
    enum class Motion { Idle, Dragging, Sliding, Snapping };

    void addHandlers();
    void removeHandlers();
    void handlePress();
    void handleFrame();
    void handleRelease(MouseEvent& event);
    void reportTap(const DisplayObject& target) const;
    void slide();
    void snap(int targetCell = -1);
    void setCellsWhole(bool whole);

    double along(Point point) const { return horizontal ? point.x : point.y; }
    double& offset() const { return horizontal ? menu_mc->x : menu_mc->y; }
    double pointer() const;

    std::map<int, Ref<DisplayObject>> buttonClips;
    Ref<DisplayObject> highlight_mc;

    bool initialized_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool mouseDown_ = false;
    Motion motion_ = Motion::Idle;

    // The finger: where it came down, where the drag began, and its last frame.
    double dragDown_ = 0;
    double start_ = 0;
    double last_ = 0;
    double currentDelta_ = 0;

    // The content's position along the axis.
    double origin_ = 0;
    double min_ = 0;
    double max_ = 0;
    double dragStart_ = 0;
    double snap_ = 0;
    double curSpeed_ = 0;

    double cellSize_ = 0;
    double minCell_ = 0;
};

}  // namespace qb
