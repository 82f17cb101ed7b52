#include "platform/assets/TextureAtlas.h"

#include <algorithm>

namespace qb {
namespace {

/// Beyond any sheet, yet small enough that no sum of two overflows.
constexpr int kFarthest = 1 << 20;

int pixels(const pugi::xml_node& entry, const char* attribute) {
    return std::clamp(entry.attribute(attribute).as_int(), 0, kFarthest);
}

}  // namespace

TextureAtlas::TextureAtlas(Texture picture, const pugi::xml_node& description)
    : sheet(std::move(picture)) {
    for (const pugi::xml_node entry : description.children("SubTexture")) {
        const std::string name = entry.attribute("name").value();
        const IntRect area{pixels(entry, "x"), pixels(entry, "y"), pixels(entry, "width"),
                           pixels(entry, "height")};
        textures[name] = sheet.subTexture(area, name);
    }
}

}  // namespace qb
