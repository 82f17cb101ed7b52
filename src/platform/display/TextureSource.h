#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/base/Bytes.h"
#include "platform/base/Ref.h"
#include "platform/raster/BitmapData.h"

namespace qb {

/// The whole picture behind one or more textures. It can always produce its pixels again, so a
/// lost GPU context loses nothing.
class TextureSource {
public:
    /// The renderer's copy, which goes with the source.
    struct GpuCopy {
        virtual ~GpuCopy() = default;
    };

    /// Shows a pixel buffer, later changes to it included.
    explicit TextureSource(Ref<BitmapData> pixels, bool mipmaps = false);

    /// Shows an image file. Once the renderer has the pixels only the far smaller file is kept.
    /// Without `decoded`, the file is decoded when it is first needed.
    TextureSource(Bytes file, int width, int height, Ref<BitmapData> decoded, bool mipmaps);

    int width() const { return file_.empty() ? pixels_->width() : width_; }
    int height() const { return file_.empty() ? pixels_->height() : height_; }
    bool mipmaps() const { return mipmaps_; }

    /// True when no pixel lets anything through. Decodes the file if that is still to do.
    bool opaque();

    /// Tells sources apart, also from those that are gone.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return file_.empty() ? pixels_->version() : 1; }

    /// The pixels, which stay in memory from now on.
    const Ref<BitmapData>& pixels();

    /// The pixels for copying once: those that came from a file are let go, unless someone reads
    /// them through `pixels`.
    Ref<BitmapData> takePixels();

    std::unique_ptr<GpuCopy> gpuCopy;

private:
    void decode();

    std::uint64_t id_;
    Bytes file_;
    int width_ = 0;
    int height_ = 0;
    Ref<BitmapData> pixels_;
    bool pixelsWanted_ = false;
    std::optional<bool> fileIsOpaque_;
    bool mipmaps_;
};

}  // namespace qb
