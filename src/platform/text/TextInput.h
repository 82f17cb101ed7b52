#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/TextField.h"

namespace qb {

/// One line that the user types, on either layer. The caret stays at the end of the text.
class TextInput : public TextField {
public:
    static constexpr EventType<> FOCUS_IN{"focusIn"};
    static constexpr EventType<> FOCUS_OUT{"focusOut"};
    static constexpr EventType<> SOFT_KEYBOARD_SHOWN{"softKeyboardShown"};
    static constexpr EventType<> SOFT_KEYBOARD_HIDDEN{"softKeyboardHidden"};
    static constexpr EventType<> ENTER{"enter"};    ///< The input keeps the focus.
    static constexpr EventType<> CHANGE{"change"};  ///< By the user, not by `setText`.

    TextInput(double width, double height, TextFormat format = {});

    // These limit what is typed, not what is set.
    std::size_t maxChars = 0;  ///< 0 for any number
    std::string allowedChars;  ///< empty for all

    void setText(std::string text) override;

    bool hasFocus() const;
    void setFocus();

    /// Does nothing unless this input has the focus.
    void clearFocus();

    /// The next key replaces the whole text.
    void selectAll() { allSelected_ = true; }

protected:
    void paint(Painter& painter, const RenderState& state) override;
    void handleEvent(Event& event) override;

private:
    friend class Keyboard;

    void type(std::string_view typed);
    void backspace();
    void edit(std::string edited);
    bool accepts(char32_t code) const;

    bool allSelected_ = false;
    std::int64_t blinkStart_ = 0;
};

}  // namespace qb
