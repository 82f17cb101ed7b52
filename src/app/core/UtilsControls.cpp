/*
 * Carries out one `IControllable` operation on a list of widgets. Each public function picks the
 * method, and `callOnEach` does the walk, so the order and the handling of nulls are the same for
 * all.
 */
#include "app/core/UtilsControls.h"

namespace qb::Utils {
namespace {

void callOnEach(const Controls* controls, void (IControllable::*operation)()) {
    if (!controls) return;
    // A copy, as the operation may change the list.
    for (const auto& control : Controls(controls->rbegin(), controls->rend())) {
        // A widget that an earlier call took out of the list is still reached here, since the copy
        // has it.
        if (control) (*control.*operation)();
    }
}

}  // namespace

void pauseControls(Borrowed<const Controls> controls) {
    callOnEach(controls.get(), &IControllable::Pause);
}

void resetControls(Borrowed<const Controls> controls) {
    callOnEach(controls.get(), &IControllable::Reset);
}

void resumeControls(Borrowed<const Controls> controls) {
    callOnEach(controls.get(), &IControllable::Resume);
}

void startControls(Borrowed<const Controls> controls) {
    callOnEach(controls.get(), &IControllable::Start);
}

void stopControls(Borrowed<const Controls> controls) {
    callOnEach(controls.get(), &IControllable::Stop);
}

void destroyControls(Borrowed<Controls> controls) {
    callOnEach(controls.get(), &IControllable::Destroy);
    // Cleared last, because `callOnEach` takes its copy from this list.
    if (controls.get()) controls->clear();
}

}  // namespace qb::Utils
