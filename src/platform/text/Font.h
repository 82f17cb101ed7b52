#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/geom/Point.h"
#include "platform/text/TextFormat.h"

namespace qb {

/// What the layout needs of a font. It measures in ems, so one shaping holds at every size.
class Font {
public:
    struct Metrics {
        double ascent = 1;
        double descent = 0;
    };

    struct Glyph {
        std::uint32_t id = 0;
        std::size_t source = 0;  ///< The first byte of the character that it shows.
        double advance = 0;
        Point offset;
    };

    virtual ~Font() = default;

    virtual Metrics metrics() const = 0;

    /// The glyphs of one paragraph, in the order of its characters.
    virtual std::vector<Glyph> shape(std::string_view text, bool kerning) const = 0;

    /// The size that `kNativeFontSize` stands for.
    virtual double nativeSize() const = 0;

    /// How far the text stays from each edge of its box, in units.
    virtual double gutter() const = 0;
};

}  // namespace qb
