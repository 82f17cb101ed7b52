#pragma once

#include "app/SceneTable.h"

namespace qb {

/// Every scene of the app.
SceneTable allScenes();

}  // namespace qb
