#pragma once

#include <map>
#include <unordered_map>
#include <utility>

#include <pugixml.hpp>

#include "platform/display/Texture.h"
#include "platform/text/Font.h"

namespace qb {

/// Letters cut from one sheet. A character that it lacks shows as its question mark, if it has one.
class BitmapFont : public Font {
public:
    struct Letter {
        Texture texture;
        Rect area;  ///< In ems, from the pen on the baseline.
        double advance = 0;
    };

    /// Reads the XML form of a .fnt file. A damaged one gives a font with fewer letters, or none.
    BitmapFont(const pugi::xml_document& description, const Texture& sheet);

    Metrics metrics() const override { return metrics_; }
    std::vector<Glyph> shape(std::string_view text, bool kerning) const override;
    double nativeSize() const override { return size_; }
    double gutter() const override { return 0; }

    /// Whether it has a letter for every character.
    bool covers(std::string_view text) const;

    /// For a glyph that `shape` gave.
    const Letter& letter(std::uint32_t glyph) const { return letters_.at(glyph); }

private:
    double size_ = kDefaultFontSize;
    Metrics metrics_;
    std::unordered_map<std::uint32_t, Letter> letters_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, double> kernings_;
};

}  // namespace qb
