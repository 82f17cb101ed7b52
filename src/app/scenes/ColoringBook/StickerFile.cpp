#include "app/scenes/ColoringBook/StickerFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/assets/Xml.h"

namespace qb {
namespace {

/// The shortest decimal text that reads back as the same value, never with an exponent.
std::string element(const std::string& name, double value) {
    std::array<char, 400> digits{};  // the longest double takes 327
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       value == 0 ? 0 : value, std::chars_format::fixed);
    return "<" + name + ">" + std::string(digits.data(), written.ptr) + "</" + name + ">\n";
}

/// An absent element, and a text that is not a number, read 0.
double numberIn(const pugi::xml_node& node) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = node.text().get();
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.empty()) return 0;
    text.remove_prefix(text.find_first_not_of(kBlanks));
    if (text.starts_with('+')) text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return 0;
    return error == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity()
                                                   : value;
}

/// Also false for what is not finite. It leaves an int room for sums of positions and sizes.
bool isUsable(double value) {
    return std::abs(value) < 1e9;
}

}  // namespace

std::string stickerFileText(std::span<const SavedSticker> stickers, StickerForm form) {
    std::string text = "<Stickers>\n";
    for (const SavedSticker& sticker : stickers) {
        text += "<ThisSticker>\n";
        text += element("IdIndex", sticker.number);
        text += element("pX", sticker.position.x);
        text += element("pY", sticker.position.y);
        if (form == StickerForm::Scaled) text += element("cS", sticker.scale);
        text += "</ThisSticker>\n";
    }
    return text + "</Stickers>";
}

Result<std::vector<SavedSticker>> parseStickerFile(std::string_view text) {
    const Result<Xml> xml = parseXml(asBytes(text));
    if (!xml) return Error{xml.error()};

    std::vector<SavedSticker> stickers;
    for (const pugi::xml_node& entry : (*xml)->document_element().children("ThisSticker")) {
        const double number = numberIn(entry.child("IdIndex"));
        const double x = numberIn(entry.child("pX"));
        const double y = numberIn(entry.child("pY"));
        const double scale = entry.child("cS") ? numberIn(entry.child("cS")) : 1;
        if (!isUsable(number) || !isUsable(x) || !isUsable(y) || !isUsable(scale)) continue;
        if (number < 1 || scale <= 0) continue;
        stickers.push_back({static_cast<int>(number), {std::trunc(x), std::trunc(y)}, scale});
    }
    return stickers;
}

}  // namespace qb
