#pragma once

#include "bake/svg/Library.h"

namespace bake {

/// One picture that can be had from a source file.
struct PictureSource {
    fs::path file;
    std::string element;  ///< The id of a nested <svg>, or empty for the whole file.
    double frame = 0;
    Variables variables;

    /// From "FILE" or "FILE#ID".
    static PictureSource at(const fs::path& folder, const std::string& reference);
};

/// Plain SVG that refers to nothing outside itself and holds nothing that it does not use.
struct Drawing {
    std::string svg;
    double width = 0;
    double height = 0;
};

/// Inlines parts, poses actors, and fills in variables and tracks.
Drawing expand(Library& library, const PictureSource& picture);

}  // namespace bake
