#pragma once

#include "bake/base/Files.h"
#include "bake/picture/Image.h"

namespace bake {

struct Sprite {
    std::string name;
    Image image;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Sheet {
    Image image;
    std::vector<Point> places;  ///< In the order of the sprites.
};

/// Lays sprites out whole and upright, within 2048 square if they fit and else within 4096. Each
/// has its edge pixels repeated round it, so that smoothing never picks up a neighbour.
Sheet pack(const std::vector<Sprite>& sprites);

/// Writes NAME.png and NAME.xml.
void writeAtlas(const fs::path& folder, const std::string& name,
                const std::vector<Sprite>& sprites);

}  // namespace bake
