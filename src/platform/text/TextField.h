#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextTexture.h"

namespace qb {

/// Which sides of a field follow its text. Its top-left corner stays where it is.
enum class AutoSize { None, Height, Both };

/// A text in a box, on either layer. It is hit on the whole box; a text too large overflows it.
///
///     add<TextField>(300, 120, "0", TextFormat{.font = "QBFont", .size = 100});
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    /// A field that follows its text in both directions.
    explicit TextField(std::string text, TextFormat format = {});

    std::optional<Rgb> border;
    std::optional<Rgb> background;

    const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setFontSize(double size);
    Rgb color() const { return format_.color; }
    void setColor(Rgb color) { format_.color = color; }

    /// Resizes the box without scaling the text.
    void setSize(double width, double height);

    /// A side that stops following the text keeps the size it has.
    void setAutoSize(AutoSize autoSize);

    /// Off at first, and of no effect while the width follows the text.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

    /// Baked into the picture of an outline font. It adds nothing to the bounds.
    void setGlow(std::optional<GlowFilter> glow);

    const TextLayout& layout() const;
    const std::vector<TextLine>& lines() const { return layout().lines(); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(layout().box()); }

protected:
    void paint(Painter& painter, const RenderState& state) override;
    void paintBox(Painter& painter, const RenderState& state) const;
    void paintText(Painter& painter, const RenderState& state);

private:
    template <class T>
    void change(T& setting, T value);

    std::string text_;
    TextFormat format_;
    Point size_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    std::optional<GlowFilter> glow_;

    mutable std::optional<TextLayout> layout_;
    TextTexture texture_;
};

}  // namespace qb
