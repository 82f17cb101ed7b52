/*
 * Bakes a bitmap font: a sheet of outlined glyphs, and an XML file that tells where each one lies
 * and how to space it. writeFont draws the characters, packs them and writes the records. There
 * codes, sprites, offsets and sheet.places share one index, so none may be reordered alone.
 * Kerning is found by measuring pairs of characters.
 */
#include <cmath>

#include "bake/base/Xml.h"
#include "bake/picture/Encode.h"
#include "bake/picture/Typeface.h"
#include "bake/recipes/Recipes.h"

namespace bake {
namespace {

// The countdown shows the font at this size; every other text is smaller.
constexpr int kSize = 220;
// A line is no higher than the size, since the games set size 120 in fields 120 high.
constexpr int kBaseline = 183;
constexpr double kOutline = 14;
constexpr double kLetterSpacing = 7;  // Keeps one letter's outline off the face of the last.
constexpr int kMargin = 4;            // Keeps neighbours on the sheet apart in its mip-maps.
constexpr int kLeastKerning = 4;

// Letters this large are dear, and the games write in capitals only.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !?+-:.'";

// Gives the record back so that callers can add text attributes or children, since the fields hold
// only whole numbers.
pugi::xml_node addRecord(pugi::xml_node parent, const char* name,
                         std::initializer_list<std::pair<const char*, long>> fields) {
    pugi::xml_node record = parent.append_child(name);
    for (const auto& [field, value] : fields) record.append_attribute(field) = value;
    return record;
}

void addKernings(pugi::xml_node font, const Typeface& face, const std::vector<int>& codes) {
    pugi::xml_node kernings = font.append_child("kernings");
    int count = 0;
    for (int first : codes) {
        for (int second : codes) {
            const std::string a(1, static_cast<char>(first)), b(1, static_cast<char>(second));
            // The pair's width less the widths of its letters leaves the kerning alone: 250 - 140
            // - 135 = -25. Order counts, so AV and VA are measured apart.
            const long amount =
                std::lround(face.widthOf(a + b) - face.widthOf(a) - face.widthOf(b));
            // A shift of 3 pixels either way is dropped, and one of 4 is kept.
            if (std::abs(amount) < kLeastKerning) continue;
            addRecord(kernings, "kerning",
                      {{"first", first}, {"second", second}, {"amount", amount}});
            ++count;
        }
    }
    // The count is known only now, but as an attribute it still lands in the opening tag.
    kernings.append_attribute("count") = count;
}

void writeFont(const fs::path& out, const std::string& name, const fs::path& file) {
    const Typeface face(file, kSize);
    const std::vector<int> codes(kCharacters.begin(), kCharacters.end());
    std::vector<Sprite> sprites;
    std::vector<Point> offsets;
    for (int code : codes) {
        const Typeface::Glyph glyph = face.drawOutlined(code, kOutline, kMargin);
        sprites.push_back({"", glyph.image});
        offsets.push_back(glyph.offset);
    }
    const Sheet sheet = pack(sprites);

    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    addRecord(font, "info", {{"size", kSize}, {"smooth", 1}}).prepend_attribute("face") =
        name.c_str();
    addRecord(font, "common",
              {{"lineHeight", kSize},
               {"base", kBaseline},
               {"scaleW", sheet.image.width},
               {"scaleH", sheet.image.height},
               {"pages", 1}});
    setAttribute(addRecord(font.append_child("pages"), "page", {{"id", 0}}), "file", name + ".png");
    pugi::xml_node chars = addRecord(font, "chars", {{"count", std::ssize(codes)}});
    for (size_t i = 0; i < codes.size(); ++i) {
        const double advance = face.widthOf(std::string(1, static_cast<char>(codes[i])));
        // The offsets already take in the outline and the clear margin. Half the spacing, 3.5,
        // rounds to 4 and goes before the letter. An image whose top is 160 above the baseline
        // gets a yoffset of 183 - 160 = 23, and an advance of 120.4 gives an xadvance of 127.
        addRecord(chars, "char",
                  {{"id", codes[i]},
                   {"x", sheet.places[i].x},
                   {"y", sheet.places[i].y},
                   {"width", sprites[i].image.width},
                   {"height", sprites[i].image.height},
                   {"xoffset", offsets[i].x + std::lround(kLetterSpacing / 2)},
                   {"yoffset", offsets[i].y + kBaseline},
                   {"xadvance", std::lround(advance + kLetterSpacing)},
                   {"page", 0}});
    }
    addKernings(font, face, codes);
    writeImage(out / (name + ".png"), sheet.image);
    writeFile(out / (name + ".fnt"), toXml(document));
}

}  // namespace

Steps planFont(const Line& line) {
    line.allowOnly({"name", "src"});
    const std::string name = line.name();
    const fs::path file = line.source();
    // The font's bytes are in the key but the constants above are not, so changing one of those
    // calls for a new number after "font".
    return {{{"font 3", name, readFile(file)}, {}, [=](const fs::path& out, const Inputs&) {
                 writeFont(out, name, file);
             }}};
}

}  // namespace bake
