/*
 * Measures and draws text from one font file. FreeType renders single glyphs, while HarfBuzz,
 * given the same file and pixel size, supplies the advances and kerning, so widths and pictures
 * agree. Coverage turns the loaded glyph into a bitmap of values from 0 to 255 placed relative to
 * the pen, and drawOutlined lays a plain one over a thickened one.
 */
#include "bake/picture/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "bake/base/Error.h"

namespace bake {
namespace {

constexpr int kUnitsPerPixel = 64;
constexpr uint32_t kOutlineColour = 0x3a2015;

/// A glyph's coverage, grown by `outline` pixels.
class Coverage {
public:
    Coverage(FT_GlyphSlot slot, double outline) {
        // Takes a copy out of the slot, so two of these can be made from one loaded character.
        FT_Get_Glyph(slot, &glyph_);
        if (outline > 0) {
            FT_Stroker stroker;
            FT_Stroker_New(slot->library, &stroker);
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * kUnitsPerPixel),
                           FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The stroke reaches `outline` to each side of the glyph's edge. It replaces the
            // glyph, and `true` frees the old one.
            FT_Glyph_Stroke(&glyph_, stroker, true);
            FT_Stroker_Done(stroker);
        }
        if (FT_Glyph_To_Bitmap(&glyph_, FT_RENDER_MODE_NORMAL, nullptr, true))
            throw Error("cannot draw a glyph");
    }
    ~Coverage() { FT_Done_Glyph(glyph_); }
    Coverage(const Coverage&) = delete;

    // FreeType counts `top` upwards from the baseline; here y grows downwards, so it is negated.
    Point corner() const { return {drawn().left, -drawn().top}; }
    Size size() const {
        return {static_cast<int>(drawn().bitmap.width), static_cast<int>(drawn().bitmap.rows)};
    }

    /// From the pen; 0 outside the glyph.
    uint32_t at(int x, int y) const {
        x -= corner().x;
        y -= corner().y;
        if (x < 0 || y < 0 || x >= size().width || y >= size().height) return 0;
        return drawn().bitmap.buffer[y * drawn().bitmap.pitch + x];
    }

private:
    const FT_BitmapGlyphRec& drawn() const { return *reinterpret_cast<FT_BitmapGlyph>(glyph_); }

    FT_Glyph glyph_ = nullptr;
};

}  // namespace

Typeface::Typeface(const fs::path& file, int size) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face)) throw Error("cannot read " + file.string());
    face_.reset(face, FT_Done_Face);
    FT_Set_Pixel_Sizes(face, 0, size);

    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    shaper_.reset(hb_font_create(tables), hb_font_destroy);
    // Positions then come in 64ths of a pixel, which widthOf divides out again.
    hb_font_set_scale(shaper_.get(), size * kUnitsPerPixel, size * kUnitsPerPixel);
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
}

double Typeface::widthOf(std::string_view text) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_latin1(buffer, reinterpret_cast<const uint8_t*>(text.data()),
                         static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    // drawOutlined draws one character at a time, so the width must not be that of a joined glyph.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(shaper_.get(), buffer, &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* glyphs = hb_buffer_get_glyph_positions(buffer, &count);
    double width = 0;
    for (unsigned i = 0; i < count; ++i) width += glyphs[i].x_advance;
    hb_buffer_destroy(buffer);
    return width / kUnitsPerPixel;
}

Typeface::Glyph Typeface::drawOutlined(char32_t character, double outline, int margin) const {
    if (FT_Load_Char(face_.get(), character, FT_LOAD_NO_HINTING))
        throw Error("cannot load a glyph");
    const Coverage fill(face_->glyph, 0), line(face_->glyph, outline);
    Glyph glyph{Image({line.size().width + 2 * margin, line.size().height + 2 * margin}),
                {line.corner().x - margin, line.corner().y - margin}};
    for (int y = 0; y < glyph.image.height; ++y) {
        for (int x = 0; x < glyph.image.width; ++x) {
            const uint32_t white = fill.at(glyph.offset.x + x, glyph.offset.y + y);
            const uint32_t dark =
                line.at(glyph.offset.x + x, glyph.offset.y + y) * (255 - white) / 255;
            // Colours are premultiplied, so no channel exceeds the alpha.
            uint32_t pixel = (white + dark) << 24;
            for (int shift : {16, 8, 0})
                pixel |= (white + dark * (kOutlineColour >> shift & 255) / 255) << shift;
            glyph.image.at(x, y) = pixel;
        }
    }
    return glyph;
}

}  // namespace bake
