#pragma once

#include "platform/display/Texture.h"

namespace qb {

/// Decodes the picture inside the executable, which shows before any file is read.
/// Safe on any thread.
Texture startupPicture();

}  // namespace qb
