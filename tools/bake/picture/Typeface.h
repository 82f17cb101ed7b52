#pragma once

#include <memory>

#include "bake/base/Files.h"
#include "bake/picture/Atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace bake {

/// A font at one size, in pixels and unhinted.
class Typeface {
public:
    struct Glyph {
        Image image;
        Point offset;  ///< Of its top left corner from the pen, which is on the baseline.
    };

    Typeface(const fs::path& file, int size);

    /// The advance of a piece of Latin-1 text, kerned.
    double widthOf(std::string_view text) const;

    /// White, with a dark line `outline` pixels wide round it and `margin` clear ones round that.
    Glyph drawOutlined(char32_t character, double outline, int margin) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    std::shared_ptr<hb_font_t> shaper_;
};

}  // namespace bake
