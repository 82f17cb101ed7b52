/*
 * Holds a text with its settings and shows it in a box. Setters go through `change`, which drops
 * the cached layout and picture; `layout()` builds the layout again when it is next asked for.
 * Painting fills the box and border first, then draws either the letter textures of a bitmap font
 * or one picture of the whole text.
 */
#include "platform/text/TextField.h"

#include <utility>

#include "platform/text/BitmapFont.h"

namespace qb {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), size_{width, height} {}

TextField::TextField(std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), autoSize_(AutoSize::Both) {}

template <class T>
void TextField::change(T& setting, T value) {
    // An equal value keeps both caches, so setting the same text every frame costs no new layout.
    if (setting == value) return;
    setting = std::move(value);
    layout_.reset();
    texture_.discard();
}

void TextField::setText(std::string text) {
    change(text_, std::move(text));
}

void TextField::setFormat(TextFormat format) {
    change(format_, std::move(format));
}

void TextField::setFontSize(double size) {
    change(format_.size, size);
}

void TextField::setSize(double width, double height) {
    change(size_, {width, height});
}

void TextField::setAutoSize(AutoSize autoSize) {
    // Both sizes are read from the layout before `autoSize_` changes, while it still follows the
    // text. Afterwards `size_` would supply them.
    if (autoSize_ == AutoSize::Both && autoSize != AutoSize::Both) size_.x = layout().box().width;
    if (autoSize == AutoSize::None) size_.y = layout().box().height;
    change(autoSize_, autoSize);
}

void TextField::setWordWrap(bool wordWrap) {
    change(wordWrap_, wordWrap);
}

void TextField::setGlow(std::optional<GlowFilter> glow) {
    change(glow_, glow);
}

// The reference holds until a setter changes something.
const TextLayout& TextField::layout() const {
    if (!layout_) {
        TextBox box{.wordWrap = wordWrap_};
        if (autoSize_ != AutoSize::Both) box.width = size_.x;
        if (autoSize_ == AutoSize::None) box.height = size_.y;
        layout_.emplace(text_, format_, box);
    }
    return *layout_;
}

void TextField::paint(Painter& painter, const RenderState& state) {
    paintBox(painter, state);
    paintText(painter, state);
}

void TextField::paintBox(Painter& painter, const RenderState& state) const {
    const Rect& box = layout().box();
    if (background) painter.fill(box, *background, state);
    if (!border) return;
    // The upright edges start at 1 and are 2 shorter than the box, so no corner is filled twice.
    for (const Rect& edge :
         {Rect{0, 0, box.width, 1}, Rect{0, box.height - 1, box.width, 1},
          Rect{0, 1, 1, box.height - 2}, Rect{box.width - 1, 1, 1, box.height - 2}}) {
        painter.fill(edge, *border, state);
    }
}

void TextField::paintText(Painter& painter, const RenderState& state) {
    const auto* font = dynamic_cast<const BitmapFont*>(&layout().font());
    if (!font) return texture_.paint(painter, state, layout(), color(), glow_);

    const double size = layout().fontSize();
    for (const auto& [id, baseline] : layout().glyphs()) {
        const BitmapFont::Letter& letter = font->letter(id);
        if (letter.texture.empty()) continue;
        // Letter areas are in ems from the baseline: at size 100 with the baseline at x = 10, an
        // area starting at 0.1 lands at 20.
        const Matrix fromEms{size, 0, 0, size, baseline.x, baseline.y};
        painter.draw(letter.texture, fromEms.apply(letter.area), {.tint = color()}, state);
    }
}

}  // namespace qb
