#pragma once

#include <string_view>

#include "platform/base/Owner.h"
#include "platform/base/Service.h"
#include "platform/text/TextInput.h"

namespace qb {

/// Keeps the focus, which the two layers share, and hands the host's keys to the input that has it.
class Keyboard : public Service<Keyboard> {
public:
    void type(std::string_view utf8);
    void backspace();
    void enter();

    /// A finger came down on `hit`, or on nothing. An input takes the focus; all else clears it.
    void pressed(DisplayObject* hit);

    TextInput* focus() const { return focus_.get(); }
    void setFocus(TextInput* input);
    void clearFocus();

    /// Whether the host should show the soft keyboard.
    bool wantsText() const { return focus() != nullptr; }

private:
    Weak<TextInput> focus_;
};

inline Keyboard& keyboard() {
    return Keyboard::current();
}

}  // namespace qb
