#include "launch/StartupPicture.h"

// NOLINTBEGIN(*-avoid-c-arrays)
extern "C" const std::uint8_t startupPictureBegin[];
extern "C" const std::uint8_t startupPictureEnd[];
// NOLINTEND(*-avoid-c-arrays)

asm(".pushsection .rodata\n"
    "startupPictureBegin: .incbin \"" QUILLBURY_STARTUP_PICTURE
    "\"\n"
    "startupPictureEnd:\n"
    ".popsection");

namespace qb {

ByteView startupPicture() {
    return {startupPictureBegin, startupPictureEnd};
}

}  // namespace qb
