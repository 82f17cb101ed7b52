/*
 * Builds a font from an XML description and its sheet, then turns text into positioned glyphs. The
 * constructor converts pixel measures to ems by dividing by the font's size, and fills the tables
 * of letters and kerning pairs. `shape` looks characters up there and returns ids that `letter`
 * accepts.
 */
#include "platform/text/BitmapFont.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/text/Unicode.h"

namespace qb {
namespace {

/// The format's lengths have 16 bits; holding them to that keeps sums of them from overflowing.
int pixels(pugi::xml_node node, const char* attribute) {
    return std::clamp<int>(node.attribute(attribute).as_int(), INT16_MIN, INT16_MAX);
}

}  // namespace

BitmapFont::BitmapFont(const pugi::xml_document& description, const Texture& sheet) {
    const pugi::xml_node font = description.child("font");
    const int size = std::abs(pixels(font.child("info"), "size"));
    // Stopping here avoids a division by zero below and leaves a font without letters at the
    // default size.
    if (size == 0) {
        logError("The bitmap font " + sheet.name() + " gives no size");
        return;
    }
    size_ = size;
    const auto ems = [this](pugi::xml_node node, const char* attribute) {
        return pixels(node, attribute) / size_;
    };

    const pugi::xml_node common = font.child("common");
    // This must come before the letters, whose vertical offsets use the ascent. At size 32 with a
    // base of 26, a `yoffset` of 6 becomes 0.1875 - 0.8125 = -0.625, above the baseline.
    metrics_ = {ems(common, "base"), ems(common, "lineHeight") - ems(common, "base")};
    for (const pugi::xml_node node : font.child("chars").children("char")) {
        letters_[node.attribute("id").as_uint()] = {
            .texture = sheet.subTexture({pixels(node, "x"), pixels(node, "y"),
                                         pixels(node, "width"), pixels(node, "height")}),
            .area = {ems(node, "xoffset"), ems(node, "yoffset") - metrics_.ascent,
                     ems(node, "width"), ems(node, "height")},
            .advance = ems(node, "xadvance")};
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
        kernings_[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
            ems(node, "amount");
    }
}

// Tests for the real letters, so a character that `shape` would show as a question mark counts as
// not covered. Empty text is covered.
bool BitmapFont::covers(std::string_view text) const {
    return std::ranges::all_of(splitCharacters(text), [this](const auto& character) {
        return letters_.contains(character.code);
    });
}

std::vector<Font::Glyph> BitmapFont::shape(std::string_view text, bool kerning) const {
    std::vector<Glyph> glyphs;
    for (const auto& [code, bytes] : splitCharacters(text)) {
        const std::uint32_t id = letters_.contains(code) ? code : U'?';
        // Without a question mark either, the character is left out, and its neighbours are kerned
        // as if they were adjacent.
        if (!letters_.contains(id)) continue;
        if (kerning && !glyphs.empty()) {
            const auto pair = kernings_.find({glyphs.back().id, id});
            // Kerning changes the advance of the glyph before, as that moves the pen for this one.
            // The pair is looked up by the ids shown, after any replacement.
            if (pair != kernings_.end()) glyphs.back().advance += pair->second;
        }
        glyphs.push_back({.id = id,
                          .source = static_cast<std::size_t>(bytes.data() - text.data()),
                          .advance = letter(id).advance});
    }
    return glyphs;
}

}  // namespace qb
