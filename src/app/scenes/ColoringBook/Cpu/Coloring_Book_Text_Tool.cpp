/*
 * Renders a line of text with its glow into a bitmap: a text field is built, drawn once into
 * pixels of about its own size and then dropped, which leaves the caller a plain picture.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Text_Tool.h"

#include "app/Quillbury.h"
#include "platform/display/Rasteriser.h"
#include "platform/text/TextField.h"

namespace qb::cpubook {

Ref<Bitmap> Coloring_Book_Text_Tool::Create_a_Word(const std::string& text, Rgb color,
                                                   const std::string& font, int size, Rgb glow) {
    // The blanks and the extra units leave the glow its room.
    constexpr int kExtra = 6;
    const auto field = make<TextField>(
        "  " + text + " ",
        TextFormat{.font = font, .size = 1.0 * size, .color = color, .align = HAlign::Left});
    field->setGlow(GlowFilter{.color = glow, .blurX = 5, .blurY = 5, .strength = 9, .quality = 3});

    // The field's size is cut to whole pixels before the extra is added: a width of 80.7 gives 86.
    const auto pixels = make<BitmapData>(static_cast<int>(field->width()) + kExtra,
                                         static_cast<int>(field->height()) + kExtra);
    pixels->name = text;
    drawObject(*pixels, *field);
    return make<Bitmap>(pixels);
}

Ref<Bitmap> Coloring_Book_Text_Tool::label(const std::string& text, int size) {
    return Create_a_Word(text, 0xFAA118, Quillbury::QUILLBURY, size, kWhite);
}

}  // namespace qb::cpubook
