#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace bake {

/// Fails with the line and the reason if `text` is not well-formed.
pugi::xml_document parseXml(std::string_view text, unsigned options = pugi::parse_default);

int lineAt(std::string_view text, ptrdiff_t offset);

std::string toXml(const pugi::xml_node& node, unsigned format = pugi::format_indent);

/// Adds the attribute, or replaces its value.
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);

inline bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

}  // namespace bake
