#pragma once

#include <pugixml.hpp>

#include "bake/svg/Expand.h"

namespace bake {

/// One element of a manifest, with what a recipe needs to make sense of it.
struct Line {
    pugi::xml_node node;
    fs::path folder;  ///< The manifest's own.
    Library& library;
    unsigned threads;

    std::string kind() const { return node.name(); }
    std::string text() const;
    std::vector<Line> children() const;

    bool has(const char* attribute) const { return node.attribute(attribute); }
    std::string required(const char* attribute) const;
    double number(const char* attribute) const;
    double number(const char* attribute, double fallback) const;

    /// Fails on any other attribute, so that a slip of the pen does not pass unseen.
    void allowOnly(std::initializer_list<std::string_view> attributes) const;

    /// `name`, or else the id or the file that `src` names; `extension` is added if it has none.
    std::string name(const std::string& extension = "") const;

    fs::path source() const { return folder / required("src"); }

    /// The picture that an attribute names. All the line's attributes are its variables.
    PictureSource picture(const char* attribute = "src") const;
};

}  // namespace bake
