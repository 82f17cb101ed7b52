#pragma once

#include <filesystem>
#include <memory>

#include "platform/geom/Rect.h"
#include "platform/raster/BitmapData.h"
#include "platform/text/Font.h"

namespace qb {

/// A TrueType or OpenType file, mapped on first use. One that can't be read has no glyphs.
class OutlineFont : public Font {
public:
    /// Where and how large a glyph is drawn, in pixels.
    struct Pen {
        Point baseline;
        double size = 0;
        bool bold = false;
    };

    explicit OutlineFont(std::filesystem::path file);
    ~OutlineFont() override;

    Metrics metrics() const override;
    std::vector<Glyph> shape(std::string_view text, bool kerning) const override;
    double nativeSize() const override { return kDefaultFontSize; }
    double gutter() const override { return 2; }

    Rect inkBounds(std::uint32_t glyph, const Pen& pen) const;
    void draw(std::uint32_t glyph, const Pen& pen, Rgb color, BitmapData& target) const;

private:
    struct Face;

    /// Null when the file is unusable.
    Face* face() const;

    std::filesystem::path file_;
    mutable std::unique_ptr<Face> face_;
};

}  // namespace qb
