/*
 * Writes and reads a small XML file that holds a format number and a catalogue version.
 */
#include "app/utils/Parents/clsOptions.h"

#include <string>

#include "app/core/Utils.h"
#include "platform/assets/Xml.h"

namespace qb {
namespace {

constexpr const char* kFileName = "moreapps_options.xml";
constexpr int kFormatVersion = 1;

std::string line(const std::string& tag, int value) {
    return "\t<" + tag + ">" + std::to_string(value) + "</" + tag + ">\n";
}

}  // namespace

void clsOptions::Save() const {
    Utils::saveStringFile("<Options>" + line("Version", kFormatVersion) +
                              line("moreAppsVersion", moreAppsVersion) + "</Options>\n",
                          kFileName);
}

void clsOptions::Load() {
    const std::string text = Utils::loadStringFile(kFileName);
    if (text.empty()) firstRun = true;
    const Result<Xml> document = parseXml(asBytes(text));
    // Text that does not parse gives a null node, whose children read as defaults. The format then
    // reads as 0, not 1, and the file is written anew.
    const pugi::xml_node root = document ? (*document)->document_element() : pugi::xml_node();
    // Read before the format check, so that Save carries over a version found in a file of another
    // format.
    moreAppsVersion = root.child("moreAppsVersion").text().as_int(moreAppsVersion);
    if (root.child("Version").text().as_int() != kFormatVersion) Save();
}

}  // namespace qb
