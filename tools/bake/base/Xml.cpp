/*
 * Thin helpers over pugixml that parse with line numbers in the errors, print nodes to text and
 * set attributes.
 */
#include "bake/base/Xml.h"

#include <algorithm>
#include <sstream>

#include "bake/base/Error.h"

namespace bake {

pugi::xml_document parseXml(std::string_view text, unsigned options) {
    pugi::xml_document document;
    // load_buffer parses a copy, so the document does not depend on `text` afterwards.
    const auto result = document.load_buffer(text.data(), text.size(), options);
    if (!result) {
        throw Error("line " + std::to_string(lineAt(text, result.offset)) + ": " +
                    result.description());
    }
    return document;
}

int lineAt(std::string_view text, ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::string toXml(const pugi::xml_node& node, unsigned format) {
    std::ostringstream out;
    node.print(out, "  ", format);
    return std::move(out).str();
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    // A missing attribute comes back as an empty handle that tests false, and one is appended
    // instead.
    pugi::xml_attribute attribute = node.attribute(name);
    (attribute ? attribute : node.append_attribute(name)).set_value(value.c_str());
}

}  // namespace bake
