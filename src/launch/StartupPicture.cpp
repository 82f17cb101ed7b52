/*
 * Embeds a picture file in the read-only data of the executable through the assembler and decodes
 * it into a texture on request.
 */
#include "launch/StartupPicture.h"

#include "platform/raster/ImageCodec.h"

// NOLINTBEGIN(*-avoid-c-arrays)
extern "C" const std::uint8_t startupPictureBegin[];
// A label just past the last byte, so the two give the picture's extent without a stored size.
extern "C" const std::uint8_t startupPictureEnd[];
// NOLINTEND(*-avoid-c-arrays)

asm(".pushsection .rodata\n"
    "startupPictureBegin: .incbin \"" QUILLBURY_STARTUP_PICTURE
    "\"\n"
    "startupPictureEnd:\n"
    ".popsection");

namespace qb {

Texture startupPicture() {
    Result<BitmapData> picture = decodeImage({startupPictureBegin, startupPictureEnd});
    if (!picture) return {};
    picture->name = "startup";
    return Texture::fromBitmapData(make<BitmapData>(std::move(*picture)));
}

}  // namespace qb
