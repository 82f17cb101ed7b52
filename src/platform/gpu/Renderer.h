#pragma once

#include <memory>
#include <optional>

#include "platform/base/Service.h"
#include "platform/gpu/DrawList.h"
#include "platform/gpu/GlTexture.h"

namespace qb {

/// Draws lists with OpenGL ES, in the context that is current, with premultiplied alpha.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Draws into `area` of the window, given from its bottom left, and blackens the rest.
    void drawToWindow(const DrawList& list, const IntRect& area);

    /// Draws on black into a screen that is never shown, and waits until that is done.
    void drawOffscreen(const DrawList& list);
    BitmapData readOffscreen();

    /// Draws into a picture, over what it holds or else on `background`. The result is read back
    /// into the picture's pixels at once, which is how it survives a lost context.
    void drawInto(TextureSource& target, const DrawList& list, std::optional<Argb> background);

    /// Forgets all that lives in the context. It is made again as it is needed.
    void dropContext();

    const GpuMemory& memory() const { return *memory_; }

private:
    struct Context;

    Context& context();
    void submit(const DrawList& list, const IntRect& area, bool toWindow);
    void bindPicture(unsigned unit, TextureSource& source, bool smoothing);

    std::unique_ptr<Context> context_;
    std::shared_ptr<GpuMemory> memory_ = std::make_shared<GpuMemory>();
};

inline Renderer& renderer() {
    return Renderer::current();
}

}  // namespace qb
