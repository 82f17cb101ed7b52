#pragma once

#include <vector>

#include "app/core/IControllable.h"
#include "platform/base/Ref.h"

/// One operation on a whole list of widgets, from the last to the first. Null entries are passed
/// over, as is a null list.
namespace qb::Utils {

using Controls = std::vector<Ref<IControllable>>;

void pauseControls(Borrowed<const Controls> controls);
void resetControls(Borrowed<const Controls> controls);
void resumeControls(Borrowed<const Controls> controls);
void startControls(Borrowed<const Controls> controls);
void stopControls(Borrowed<const Controls> controls);

/// Also empties the list.
void destroyControls(Borrowed<Controls> controls);

}  // namespace qb::Utils
