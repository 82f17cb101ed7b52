#pragma once

#include "platform/gpu/DrawList.h"

namespace qb {

/// One variant of the only shader: a tinted texture, perhaps through a mask.
///
/// Textures hold the bytes of pixel buffers as they are, blue first, and so do the targets that are
/// read back. Only the variant that draws to the window swaps red and blue.
class GlProgram {
public:
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    GlProgram(bool masked, bool toWindow);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use(const Matrix& projection, const DrawList::Batch& batch) const;

private:
    unsigned id_;
    int projection_;
    int toMask_;
    int maskRegion_;
};

}  // namespace qb
