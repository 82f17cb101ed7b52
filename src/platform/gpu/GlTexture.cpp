/*
 * Keeps a copy of a picture on the GPU and uploads only what has changed. bind() finds or makes
 * the copy and leaves it bound; refresh() and setSmoothing() then act on whatever is bound to the
 * active unit, so they must follow it. version_ tells which state of the source the texture holds.
 */
#include "platform/gpu/GlTexture.h"

#include <GLES3/gl3.h>

namespace qb {

GlTexture& GlTexture::bind(TextureSource& source, const std::shared_ptr<GpuMemory>& memory) {
    const auto* copy = static_cast<GlTexture*>(source.gpuCopy.get());
    // A copy from a lost context, or of another size, is replaced; the constructor leaves the new
    // one bound too.
    if (copy && !copy->memory_.expired() &&
        copy->area_ == IntRect{0, 0, source.width(), source.height()}) {
        glBindTexture(GL_TEXTURE_2D, copy->id_);
    } else {
        source.gpuCopy = std::make_unique<GlTexture>(source, memory);
    }
    return static_cast<GlTexture&>(*source.gpuCopy);
}

GlTexture::GlTexture(const TextureSource& source, const std::shared_ptr<GpuMemory>& memory)
    : memory_(memory), area_{0, 0, source.width(), source.height()}, mipmaps_(source.mipmaps()) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // OpenGL's default minifying filter needs mipmaps; a texture without them would be incomplete
    // and sample as black.
    setSmoothing(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, area_.width, area_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    memory->textureBytes += bytes();
}

GlTexture::~GlTexture() {
    // After a context loss the same name may belong to another texture in the next context, so it
    // is left alone.
    if (const auto memory = memory_.lock()) {
        glDeleteTextures(1, &id_);
        memory->textureBytes -= bytes();
    }
}

std::int64_t GlTexture::bytes() const {
    // Mipmaps add about a third: 256 by 256 pixels count as 262144 bytes, or 349525 with them.
    const std::int64_t base = std::int64_t{4} * area_.width * area_.height;
    return mipmaps_ ? base * 4 / 3 : base;
}

void GlTexture::refresh(TextureSource& source) {
    if (version_ == source.version()) return;
    const Ref<BitmapData> pixels = source.takePixels();
    const IntRect changed = pixels->takeChangesSince(version_).intersection(area_);
    version_ = source.version();
    if (changed.empty()) return;

    // Lets a narrow rectangle be read out of full rows: for 10 columns of a bitmap 100 wide, 90
    // pixels are skipped between rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, changed.y, changed.width, changed.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels->row(changed.y) + changed.x);
    if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    memory_.lock()->uploadedBytes += std::int64_t{4} * changed.width * changed.height;
}

void GlTexture::setSmoothing(bool smoothing) const {
    const GLint near = smoothing ? GL_LINEAR : GL_NEAREST;
    const GLint far = smoothing && mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : near;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, far);
}

void GlTexture::markFresh(TextureSource& source) {
    // The returned change is dropped, since the texture already holds it; the next refresh() then
    // stops at its version check.
    source.pixels()->takeChangesSince(version_);
    version_ = source.version();
}

}  // namespace qb
