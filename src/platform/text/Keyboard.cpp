/*
 * Passes keys to the focused input and moves the focus, sending events whose listeners may change
 * it again.
 */
#include "platform/text/Keyboard.h"

#include <utility>

namespace qb {

void Keyboard::type(std::string_view utf8) {
    if (focus_) focus_->type(utf8);
}

void Keyboard::backspace() {
    if (focus_) focus_->backspace();
}

void Keyboard::enter() {
    if (focus_) focus_->dispatch(TextInput::ENTER);
}

void Keyboard::pressed(DisplayObject* hit) {
    setFocus(dynamic_cast<TextInput*>(hit));
}

// Any listener may move the focus or drop an input, so each step looks again.
void Keyboard::setFocus(TextInput* input) {
    if (input == focus()) return;
    const Weak<TextInput> next(input);
    clearFocus();
    // A FOCUS_OUT listener may have focused another input, which then wins over `next`.
    if (focus_ || !next) return;
    focus_ = next;
    next->dispatch(TextInput::FOCUS_IN);
    if (next && next->hasFocus()) next->dispatch(TextInput::SOFT_KEYBOARD_SHOWN);
}

void Keyboard::clearFocus() {
    // Emptied before any event goes out, so `hasFocus()` is already false for the first FOCUS_OUT
    // listener.
    const Weak<TextInput> last = std::exchange(focus_, {});
    if (last) last->dispatch(TextInput::FOCUS_OUT);
    if (last && !last->hasFocus()) last->dispatch(TextInput::SOFT_KEYBOARD_HIDDEN);
}

}  // namespace qb
