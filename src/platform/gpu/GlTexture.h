#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/TextureSource.h"

namespace qb {

/// The tally of one GPU context. Textures hold it weakly: once it is gone, so are their names.
struct GpuMemory {
    std::int64_t textureBytes = 0;
    std::int64_t uploadedBytes = 0;
};

/// A picture in the GPU's memory.
class GlTexture final : public TextureSource::GpuCopy {
public:
    /// The source's copy in this context, made if need be, and bound to the active texture unit.
    /// It may be out of date.
    static GlTexture& bind(TextureSource& source, const std::shared_ptr<GpuMemory>& memory);

    GlTexture(const TextureSource& source, const std::shared_ptr<GpuMemory>& memory);
    ~GlTexture() override;

    unsigned id() const { return id_; }

    /// Uploads what has changed since the last time. The texture must be bound.
    void refresh(TextureSource& source);
    void setSmoothing(bool smoothing) const;

    /// For when the source's pixels were read from this very texture.
    void markFresh(TextureSource& source);

private:
    std::int64_t bytes() const;

    std::weak_ptr<GpuMemory> memory_;
    unsigned id_ = 0;
    IntRect area_;
    bool mipmaps_;
    std::uint64_t version_ = 0;
};

}  // namespace qb
