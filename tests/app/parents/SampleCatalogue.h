#pragma once

#include <string>

namespace qb {

/// An app for every device, whose name is also its SKU and the stem of its icons' names.
inline std::string appXml(const std::string& name, const std::string& id = "id") {
    return "<App iosdevice='both'><Name>" + name + "</Name><Icon>" + name + ".png</Icon><TopIcon>" +
           name + "-top.png</TopIcon><SKU>" + name + "</SKU><Id market='google'>" + id +
           "</Id></App>";
}

inline std::string catalogueXml(const std::string& version, const std::string& iconFolder,
                                const std::string& apps) {
    return "<?xml version='1.0'?><Any><Version>" + version + "</Version><IconFolder>" + iconFolder +
           "</IconFolder><Title>New</Title>" + apps + "</Any>";
}

inline std::string replaced(std::string text, const std::string& old, const std::string& with) {
    return text.replace(text.find(old), old.size(), with);
}

}  // namespace qb
