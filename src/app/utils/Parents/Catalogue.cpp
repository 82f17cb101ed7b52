/*
 * Reads the app catalogue from XML into plain structs, all or nothing: one refused icon name fails
 * the whole document, even if the other entries are fine. Missing elements become empty texts or
 * 0, except that an app without an Icon or TopIcon is refused, because an empty name is not an
 * image name.
 */
#include "app/utils/Parents/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/assets/Xml.h"
#include "platform/text/Unicode.h"

namespace qb {
namespace {

constexpr std::size_t kLongestFileName = 100;
constexpr std::size_t kLongestLabel = 200;

/// Comments and CDATA sections split a text into pieces.
std::string textOf(const pugi::xml_node& element) {
    constexpr const char* kBlanks = " \t\r\n";
    std::string text;
    for (const pugi::xml_node& piece : element.children()) text += piece.value();
    // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

/// Fitting lays a text out once for each size, so an endless one would freeze the screen.
std::string labelOf(const pugi::xml_node& element) {
    return std::string(firstCharacters(textOf(element), kLongestLabel));
}

int integerOf(const pugi::xml_node& element) {
    const std::string text = textOf(element);
    const char* end = text.data() + text.size();
    double number = 0;
    // Text with anything after the number, such as "5x", counts as 0, as does an infinite value.
    // Empty text leaves the initial 0.
    if (std::from_chars(text.data(), end, number).ptr != end || !std::isfinite(number)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double beyond the range of int is undefined.
    // "3.7" becomes 3 and "1e12" the largest int.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

Catalogue::Entry entryOf(const pugi::xml_node& app) {
    Catalogue::Entry entry{.name = labelOf(app.child("Name")),
                           .icon = textOf(app.child("Icon")),
                           .topIcon = textOf(app.child("TopIcon")),
                           .sku = textOf(app.child("SKU")),
                           .iosDevice = app.attribute("iosdevice").value()};
    for (const pugi::xml_node& id : app.children("Id")) {
        // emplace() keeps the first id if a market occurs twice.
        entry.ids.emplace(id.attribute("market").value(), textOf(id));
    }
    return entry;
}

}  // namespace

Result<Catalogue> parseCatalogue(ByteView bytes) {
    const Result<Xml> document = parseXml(bytes);
    if (!document) return Error{document.error()};

    const pugi::xml_node root = (*document)->document_element();
    Catalogue catalogue{.version = integerOf(root.child("Version")),
                        .iconFolder = textOf(root.child("IconFolder")),
                        .headerTop = labelOf(root.child("HeaderTop")),
                        .headerBottom = labelOf(root.child("HeaderBottom")),
                        .title = labelOf(root.child("Title")),
                        .text = xmlText(root)};
    for (const pugi::xml_node& app : root.children("App")) {
        const Catalogue::Entry& entry = catalogue.apps.emplace_back(entryOf(app));
        if (!isSafeIconName(entry.icon) || !isSafeIconName(entry.topIcon)) {
            return Error{"An icon's name is not a plain image file name"};
        }
    }
    return catalogue;
}

bool isSafeIconName(std::string_view name) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.@ ";
    // The permitted characters include no slash, backslash or colon, so a name cannot lead into
    // another folder.
    if (name.size() > kLongestFileName || name.find_first_not_of(kPlain) != name.npos) return false;

    // Some disks ignore the letter case.
    const std::string lower = toLowerCase(name);
    const bool isImage =
        lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
    constexpr std::string_view kPage = "page_";
    // A saved page has only digits between the prefix and the last dot. In "page_12.png" the first
    // non-digit and the last dot are both at 7, so it is refused; in "page_1a.png" they are at 6
    // and 7, so it is allowed. "page_.png" is refused too.
    const bool isSavedPage =
        lower.starts_with(kPage) &&
        lower.find_first_not_of("0123456789", kPage.size()) == lower.rfind('.');
    return isImage && !isSavedPage && !lower.starts_with('.');
}

}  // namespace qb
