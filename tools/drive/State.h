#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geom/Point.h"
#include "platform/raster/Color.h"

namespace qb {

class Root;

/// What can be seen and heard of the app at one moment. Positions are centres, in design units.
struct State {
    struct Text {
        std::string text;
        Rgb color;
        Point centre;
    };

    struct Picture {
        std::string name;
        Point centre;
    };

    std::string scene;
    bool gpuRunning = false;
    std::vector<std::string> sounds;
    std::vector<Text> texts;  ///< like `images`, of both layers and from back to front
    std::vector<Picture> images;
    std::vector<std::string> opened;
    std::vector<std::string> missingAssets;
    int objects = 0;
    std::int64_t textureBytes = 0;
    int drawCalls = 0;

    /// The last two figures are those of the frame that was drawn last.
    static State of(const Root& root);

    /// The frontmost of that name, or null.
    const Picture* image(std::string_view name) const;
    const Text* text(std::string_view text) const;

    bool shows(std::string_view imageName) const { return image(imageName) != nullptr; }
    bool says(std::string_view words) const { return text(words) != nullptr; }
    bool plays(std::string_view recording) const;

    std::string json() const;
};

}  // namespace qb
