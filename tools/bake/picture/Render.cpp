/*
 * Draws an SVG drawing into a pixel image of the wanted size with librsvg and cairo. The first
 * render replaces the process's fontconfig setup with one that holds just two named fonts, and
 * this has to come before librsvg lays out text. Failures leave as an Error.
 */
#include "bake/picture/Render.h"

#include <cmath>

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include "bake/base/Error.h"
#include "bake/base/SystemFiles.h"

namespace bake {
namespace {

// Pictures must not depend on what else is installed, or on the user's font settings.
void useOnlyOurFonts() {
    FcConfig* config = FcConfigCreate();
    for (const char* font : {kStoryFont, kHeaderFont}) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font))) {
            throw Error(std::string("cannot read ") + font);
        }
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

[[noreturn]] void fail(GError* error) {
    const std::string reason = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw Error(reason);
}

}  // namespace

// Halves round away from zero: a width of 33 at scale 0.5 is 16.5 and gives 17.
Size scaledSize(const Drawing& drawing, double scale) {
    return {static_cast<int>(std::lround(drawing.width * scale)),
            static_cast<int>(std::lround(drawing.height * scale))};
}

Image render(const Drawing& drawing, Size size) {
    // Runs once, even with several threads rendering, and the others wait for it. If it throws,
    // the next call tries again.
    [[maybe_unused]] static const bool fontsAreSet = (useOnlyOurFonts(), true);

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
    if (!handle) fail(error);

    Image image(size);
    const Canvas canvas = canvasOn(image);
    // Each axis has its own factor: a 100 x 50 drawing put into 200 x 200 is scaled by 2 and 4.
    // The viewport below stays in the drawing's units.
    cairo_scale(canvas.get(), size.width / drawing.width, size.height / drawing.height);
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) fail(error);
    return image;
}

}  // namespace bake
