#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

#include "platform/display/Texture.h"

namespace qb {

/// One sheet and the named textures that its description cuts from it.
struct TextureAtlas {
    TextureAtlas() = default;

    /// `description` is the TextureAtlas element.
    TextureAtlas(Texture picture, const pugi::xml_node& description);

    Texture sheet;
    std::map<std::string, Texture> textures;
};

}  // namespace qb
