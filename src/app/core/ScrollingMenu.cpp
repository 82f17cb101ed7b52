/*
 * Runs a list whose content follows the finger, slides on after a flick and settles on whole
 * cells. `InitializeButtons` measures the content once it is laid out, and `Start` then connects
 * the handlers. A press only notes where the finger is. The frame handler moves the content and
 * changes between dragging, sliding and snapping, and the release decides between a slide, a stop
 * and a tap. They share `motion_` and the content's own x or y, reached through `offset()`.
 */
#include "app/core/ScrollingMenu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "app/core/App.h"
#include "app/core/Utils.h"
#include "platform/base/PerRun.h"
#include "platform/display/NativeStage.h"

namespace qb {
namespace {

// `cellNumber` and the names given to the cells must agree on this prefix.
constexpr std::string_view kCellPrefix = "button_";
// How many cells `setCurrent` leaves before the chosen one, as far as the end of the list permits.
constexpr int kCellsBeforeCurrent = 2;

// The digits must run to the end of the name: "button_12" gives 12, while "button_", "button_1x"
// and a number too large for an int give nothing.
std::optional<int> cellNumber(std::string_view name) {
    if (!name.starts_with(kCellPrefix)) return std::nullopt;
    const char* end = name.data() + name.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(name.data() + kCellPrefix.size(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// To the nearest whole cell, halves upward.
double cellsIn(double length, double cellSize) {
    // A size of 0 means that no cell spacing is known. With cells of 100, a length of -250 gives
    // -2 and not -3.
    return cellSize == 0 ? 0 : std::floor(length / cellSize + 0.5);
}

}  // namespace

ScrollingMenu::ScrollingMenu(Callback<int> tapped) : clickCallback(std::move(tapped)) {}

// Takes effect once, so the mask and the highlight must be in place before the first call.
void ScrollingMenu::Init() {
    if (std::exchange(initialized_, true)) return;
    if (mask_mc) menu_mc->setMask(mask_mc);
    highlight_mc = menu_mc->childByName("highlight_mc");
}

// The reset comes first, so that a second start does not connect the handlers twice.
void ScrollingMenu::Start() {
    Reset();
    addHandlers();
    running_ = true;
    paused_ = false;
}

void ScrollingMenu::Stop() {
    if (std::exchange(running_, false)) removeHandlers();
}

// `running_` and `motion_` are kept, so a slide or snap stands still and goes on after `Resume`.
void ScrollingMenu::Pause() {
    if (running_ && !std::exchange(paused_, true)) removeHandlers();
}

void ScrollingMenu::Resume() {
    if (running_ && std::exchange(paused_, false)) addHandlers();
}

void ScrollingMenu::Reset() {
    Init();
    Stop();
}

// The press is heard on the list itself but the release on the whole stage, so that a finger
// lifted outside the list still ends its drag.
void ScrollingMenu::addHandlers() {
    const Shared& shared = perRun<Shared>();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollingMenu::handlePress);
    if (shared.addMouseUp) {
        shared.addMouseUp({this, &ScrollingMenu::handleRelease});
    } else {
        nativeStage().addEventListener(MouseEvent::MOUSE_UP, this, &ScrollingMenu::handleRelease);
    }
    if (shared.addEnterFrame) {
        shared.addEnterFrame({this, &ScrollingMenu::handleFrame});
    } else {
        addEventListener(EnterFrameEvent::ENTER_FRAME, this, &ScrollingMenu::handleFrame);
    }
}

// Takes the listeners off the stage and the list even when hooks are set, as a hook may have been
// set after `addHandlers` ran.
void ScrollingMenu::removeHandlers() {
    const Shared& shared = perRun<Shared>();
    if (shared.removeMouseUp) shared.removeMouseUp({this, &ScrollingMenu::handleRelease});
    if (shared.removeEnterFrame) shared.removeEnterFrame({this, &ScrollingMenu::handleFrame});
    removeEventListeners(MouseEvent::MOUSE_DOWN, this);
    removeEventListeners(EnterFrameEvent::ENTER_FRAME, this);
    nativeStage().removeEventListeners(MouseEvent::MOUSE_UP, this);
}

// Needs `mask_mc` and `menu_mc`, and takes the content's present position as its origin.
void ScrollingMenu::InitializeButtons() {
    for (const auto& child : menu_mc->children()) {
        if (const auto number = cellNumber(child->name)) buttonClips[*number] = child;
    }
    setCellsWhole(!allowSubButtons);

    const double window = along({mask_mc->width(), mask_mc->height()});
    // Negative when the content is longer than the window: 300 less 1000 gives -700, the furthest
    // it may move back from its origin.
    const double spare = window - along({menu_mc->width(), menu_mc->height()});
    max_ = origin_ = offset();
    if (!snapToCells) {
        min_ = origin_ + std::min(spare, 0.0);
        return;
    }

    // Without both cells the size stays as it was, at first 0, and every snap then leads back to
    // the origin.
    if (buttonClips.contains(0) && buttonClips.contains(1)) {
        cellSize_ = along(buttonClips[1]->position() - buttonClips[0]->position());
    }
    const auto cells = static_cast<double>(buttonClips.size());
    const double cellsPerScreen = cellsIn(window, cellSize_);
    // Ten cells of 100 in a window of 300 give 3 - 10 = -7, the last whole-cell position. A list
    // that fits gives 0.
    minCell_ = std::min(cellsPerScreen - cells, 0.0);
    if (cells < cellsPerScreen) max_ = spare;
    min_ = std::min(origin_, window - cellSize_ * cells);
}

// The highlight is found in `Init`, so before that this does nothing. An unknown index changes
// nothing either.
void ScrollingMenu::setCurrent(int index) {
    if (!highlight_mc) return;
    if (index < 0) {
        highlight_mc->visible = false;
    } else if (buttonClips.contains(index)) {
        highlight_mc->visible = true;
        highlight_mc->moveTo(buttonClips[index]->position());
        snap(index);
    }
}

void ScrollingMenu::setCellsWhole(bool whole) {
    for (const auto& [number, clip] : buttonClips) {
        if (auto* cell = dynamic_cast<Sprite*>(clip.get())) cell->touchGroup = whole;
    }
}

double ScrollingMenu::pointer() const {
    return along(nativeStage().pointer);
}

// The delta is cleared so that a release before the next frame is not taken for a flick at an
// earlier speed.
void ScrollingMenu::handlePress() {
    mouseDown_ = true;
    last_ = dragDown_ = pointer();
    currentDelta_ = 0;
}

void ScrollingMenu::handleFrame() {
    const bool pulled = mouseDown_ && std::abs(pointer() - dragDown_) > dragThreshold;
    // Measured on every frame while the finger is down, whatever the motion, since the release
    // takes the last value as the speed of the slide.
    if (mouseDown_) currentDelta_ = pointer() - std::exchange(last_, pointer());
    // Also during a slide, when no drag can begin, so that a second flick clicks nothing.
    if (pulled) setCellsWhole(true);

    if (dragging()) {
        offset() = Utils::Clamp(dragStart_ + pointer() - start_, min_, max_);
    } else if (snapping()) {
        // Each frame covers a third of what is left: 9 units become 6, 4 and then 2.67, which is
        // under the default threshold of 3 and lands exactly.
        offset() += (snap_ - offset()) / 3;
        if (std::abs(snap_ - offset()) < snapThreshold) {
            offset() = snap_;
            motion_ = Motion::Idle;
        }
    } else if (sliding()) {
        slide();
    } else if (pulled) {
        motion_ = Motion::Dragging;
        // The drag counts from here and not from the press, so the content does not jump by the
        // distance that passed the threshold.
        start_ = pointer();
        dragStart_ = offset();
        onScroll();
    }
}

// At 0.8, a speed of 30 falls below the default threshold of 5 after nine frames. The content may
// pass a limit on the way, and `snap` then brings it back.
void ScrollingMenu::slide() {
    offset() += curSpeed_;
    curSpeed_ *= perRun<Shared>().decel;
    if (std::abs(curSpeed_) < slideThreshold) {
        motion_ = Motion::Idle;
        if (snapToCells) snap();
    } else if (offset() < min_ || offset() > max_) {
        snap();
    }
}

void ScrollingMenu::snap(int targetCell) {
    motion_ = Motion::Snapping;
    if (snapToCells) {
        // With -1, the cell nearest to the present position. Target 5 gives -3, which leaves cells
        // 3 and 4 before it.
        const double cell = targetCell < kCellsBeforeCurrent ? cellsIn(offset(), cellSize_)
                                                             : kCellsBeforeCurrent - targetCell;
        // The clamp keeps the last screen full: for ten cells, four to a screen, target 9 gives
        // -7, which becomes -6.
        snap_ = origin_ + Utils::Clamp(cell, minCell_, 0) * cellSize_;
    } else {
        snap_ = Utils::Clamp(offset(), min_, max_);
    }
}

void ScrollingMenu::handleRelease(MouseEvent& event) {
    // The press did not begin on this list.
    if (!std::exchange(mouseDown_, false)) return clickCallback(-1);
    setCellsWhole(!allowSubButtons);

    // Only the movement of the last frame counts, so a long drag that ends at rest does not slide.
    if (std::abs(currentDelta_) > dragThreshold) {
        motion_ = Motion::Sliding;
        curSpeed_ = currentDelta_;
    } else if (dragging()) {
        motion_ = Motion::Idle;
        if (snapToCells) snap();
    } else if (!event.cancelled) {
        reportTap(event.targetObject());
    }
}

// With `allowSubButtons` the target may lie inside a cell. A name that is not a cell's is passed
// over.
void ScrollingMenu::reportTap(const DisplayObject& target) const {
    if (target.name.empty()) return App::Log("Null target name in ScrollingMenu.handleRelease()");
    if (const auto number = cellNumber(target.name)) clickCallback(*number);
}

}  // namespace qb
