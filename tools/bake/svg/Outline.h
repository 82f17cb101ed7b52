#pragma once

#include <pugixml.hpp>

namespace bake {

/// Turns whatever is under `q:look="outline"` in an expanded SVG into black-on-white line art.
void drawOutlines(pugi::xml_node root);

}  // namespace bake
