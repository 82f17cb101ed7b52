/*
 * Turns a font file into shaped glyphs and painted pixels: HarfBuzz picks and places the glyphs,
 * FreeType supplies and fills their outlines, and both read the same bytes. `shape` and `metrics`
 * answer in ems, while `inkBounds` and `draw` work in pixels through a `Pen`. All four go through
 * `face()`, which opens the file on first use and gives null for an unusable one, so a broken font
 * yields empty results.
 */
#include "platform/text/OutlineFont.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/base/Log.h"
#include "platform/raster/Blend.h"

namespace qb {
namespace {

// Some fonts keep room for stacked accents, which would make the boxes of close lines overlap.
constexpr double kTallestLine = 1.25;
// In ems: a font of 2048 units an em is thickened by 64 units.
constexpr double kBoldGrowth = 1.0 / 32;
constexpr double kSubpixels = 64;

struct Brush {
    BitmapData& target;
    Rgb color;
};

// FreeType calls this with runs of equal coverage. It does no bounds check of its own and relies
// on the clip box that `draw` sets.
void paintSpans(int y, int count, const FT_Span* spans, void* user) {
    const auto& [target, color] = *static_cast<Brush*>(user);
    for (const FT_Span& span : std::span(spans, count)) {
        const Pixel ink = faded(opaque(color), span.coverage);
        for (Pixel& pixel : std::span(target.writableRow(y) + span.x, span.len)) {
            pixel = over(ink, pixel);
        }
    }
}

}  // namespace

// The constructor sets `shaper` last, so a null `shaper` marks a file that could not be used.
struct OutlineFont::Face {
    explicit Face(const std::filesystem::path& file)
        : blob(hb_blob_create_from_file(file.c_str())) {
        unsigned length = 0;
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &length));
        if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, data, length, 0, &outlines) ||
            !FT_IS_SCALABLE(outlines)) {
            logError("Cannot read the font " + file.string());
            return;
        }
        // A new HarfBuzz font is scaled to its units per em, so shaping answers in font units, as
        // `ems()` expects. It holds its own reference to `tables`, so ours can go at once.
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        hb_face_destroy(tables);
    }

    // FreeType reads the blob's memory without copying it, so the blob must go last. Closing the
    // library also closes `outlines`.
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
        hb_blob_destroy(blob);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    double ems(double fontUnits) const { return fontUnits / outlines->units_per_EM; }

    /// The glyph in subpixels with y downwards, valid until the next call. It is not hinted, so
    /// text has the same shape at every resolution.
    FT_Outline* place(std::uint32_t glyph, const Pen& pen) const {
        if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_SCALE)) return nullptr;
        FT_Outline& outline = outlines->glyph->outline;
        if (pen.bold && !(outlines->style_flags & FT_STYLE_FLAG_BOLD)) {
            FT_Outline_Embolden(&outline, std::lround(outlines->units_per_EM * kBoldGrowth));
        }
        // From font units to subpixels, in place. With 2048 units an em, size 16 and a baseline at
        // (10, 20), the point (1024, 1024) becomes ((10 + 8) * 64, (20 - 8) * 64) = (1152, 768).
        for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
            point.x = std::lround((pen.baseline.x + ems(point.x) * pen.size) * kSubpixels);
            point.y = std::lround((pen.baseline.y - ems(point.y) * pen.size) * kSubpixels);
        }
        return &outline;
    }

    hb_blob_t* blob;
    hb_font_t* shaper = nullptr;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

OutlineFont::OutlineFont(std::filesystem::path file) : file_(std::move(file)) {}

OutlineFont::~OutlineFont() = default;

OutlineFont::Face* OutlineFont::face() const {
    if (file_.empty()) return nullptr;
    // A file that failed keeps its `Face` too, so it is neither opened nor logged again.
    if (!face_) face_ = std::make_unique<Face>(file_);
    return face_->shaper ? face_.get() : nullptr;
}

Font::Metrics OutlineFont::metrics() const {
    const Face* font = face();
    if (!font) return {};
    const double ascent = font->ems(font->outlines->ascender);
    const double descent = -font->ems(font->outlines->descender);
    // An ascent of 1.2 and a descent of 0.3 are scaled by 1.25 / 1.5 to 1.0 and 0.25. Fonts within
    // the limit get a factor of 1.
    const double squeeze = kTallestLine / std::max(ascent + descent, kTallestLine);
    return {ascent * squeeze, descent * squeeze};
}

std::vector<Font::Glyph> OutlineFont::shape(std::string_view text, bool kerning) const {
    const Face* font = face();
    if (!font || text.empty()) return {};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset. Left to right keeps the
    // glyphs in the order of the text, on which line breaking relies.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());

    // No ligatures: someone learning to read should see every letter on its own.
    const auto features = std::to_array<hb_feature_t>(
        {{HB_TAG('k', 'e', 'r', 'n'), kerning, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
         {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}});
    hb_shape(font->shaper, buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, and `cluster` the byte offset given by
        // `hb_buffer_add_utf8`.
        glyphs[i] = {.id = infos[i].codepoint,
                     .source = infos[i].cluster,
                     .advance = font->ems(places[i].x_advance),
                     .offset = {font->ems(places[i].x_offset), -font->ems(places[i].y_offset)}};
    }
    return glyphs;
}

Rect OutlineFont::inkBounds(std::uint32_t glyph, const Pen& pen) const {
    const FT_Outline* outline = face() ? face()->place(glyph, pen) : nullptr;
    if (!outline) return {};
    FT_BBox box;
    // The control box also encloses the curves' control points, so it may exceed the ink but never
    // cuts it.
    FT_Outline_Get_CBox(outline, &box);
    return Rect::fromEdges(box.xMin / kSubpixels, box.yMin / kSubpixels, box.xMax / kSubpixels,
                           box.yMax / kSubpixels);
}

void OutlineFont::draw(std::uint32_t glyph, const Pen& pen, Rgb color, BitmapData& target) const {
    FT_Outline* outline = face() ? face()->place(glyph, pen) : nullptr;
    if (!outline) return;
    Brush brush{target, color};
    FT_Raster_Params params{
        .flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
        .gray_spans = paintSpans,
        .user = &brush,
        .clip_box = {0, 0, target.width(), target.height()}};
    FT_Outline_Render(face()->library, outline, &params);
    target.markChanged(target.rect());
}

}  // namespace qb
