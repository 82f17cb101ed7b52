/*
 * Reads the attributes and text of one manifest element, and throws an Error naming the element
 * when something is missing or unknown. number, name and picture read through required, so an
 * absent attribute is reported in the same words.
 */
#include "bake/plan/Line.h"

#include <algorithm>

#include "bake/base/Error.h"
#include "bake/base/Text.h"

namespace bake {

std::string Line::text() const {
    std::string text = trim(node.text().get());
    if (text.empty()) throw Error("<" + kind() + "> is empty");
    return text;
}

// Text and comments between the elements are skipped. Each child gets the same folder, library and
// threads.
std::vector<Line> Line::children() const {
    std::vector<Line> lines;
    for (pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) lines.push_back({child, folder, library, threads});
    }
    return lines;
}

// An attribute that is there but empty passes.
std::string Line::required(const char* attribute) const {
    if (!has(attribute)) throw Error("<" + kind() + "> needs " + quote(attribute));
    return node.attribute(attribute).value();
}

double Line::number(const char* attribute) const {
    return toNumber(required(attribute));
}

double Line::number(const char* attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

void Line::allowOnly(std::initializer_list<std::string_view> attributes) const {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
            throw Error("<" + kind() + "> has no attribute " + quote(attribute.name()));
        }
    }
}

std::string Line::name(const std::string& extension) const {
    std::string name;
    if (has("name") || !has("src")) {
        name = required("name");
    } else {
        const PictureSource source = PictureSource::at("", required("src"));
        // If src is "art/cat.svg" and names no element, the stem "cat" is used.
        name = source.element.empty() ? source.file.stem().string() : source.element;
    }
    if (name.empty() || name.find('/') != name.npos)
        throw Error(quote(name) + " is not a file name");
    // Whatever follows a dot counts as an extension: "cat" with ".png" becomes "cat.png", but
    // "v1.2" stays as it is.
    return fs::path(name).has_extension() ? name : name + extension;
}

PictureSource Line::picture(const char* attribute) const {
    PictureSource picture = PictureSource::at(folder, required(attribute));
    picture.frame = number("frame", 0);
    // This takes in `src` and `frame` as well, and replaces a variable of the same name that is
    // already set.
    for (auto variable : node.attributes()) picture.variables[variable.name()] = variable.value();
    return picture;
}

}  // namespace bake
