#pragma once

#include "platform/base/Bytes.h"

namespace qb {

/// A PNG file inside the executable, so that there is a picture before any file is read.
ByteView startupPicture();

}  // namespace qb
