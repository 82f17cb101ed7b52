/*
 * Edits and draws a line of typed text. `Keyboard` calls `type` and `backspace`, which work out
 * the new text and hand it to `edit`; that stores it, restarts the blink and reports CHANGE. The
 * focus itself lives in `Keyboard`, and `hasFocus` compares against it.
 */
#include "platform/text/TextInput.h"

#include <algorithm>
#include <utility>

#include "platform/base/FrameClock.h"
#include "platform/text/Keyboard.h"
#include "platform/text/Unicode.h"

namespace qb {
namespace {

constexpr std::int64_t kBlinkMilliseconds = 500;
constexpr double kCaretWidth = 2;
constexpr double kCaretInset = 4;
constexpr Rgb kSelectionColor = 0x7FB8F0;

// Turns away control characters, line breaks among them, so typing can't start a second line.
bool isPrintable(char32_t code) {
    const bool isControl = code < 0x20 || (code >= 0x7F && code < 0xA0);
    return !isControl && code != kReplacementCharacter;
}

}  // namespace

TextInput::TextInput(double width, double height, TextFormat format)
    : TextField(width, height, {}, std::move(format)) {}

void TextInput::setText(std::string text) {
    allSelected_ = false;
    TextField::setText(std::move(text));
}

bool TextInput::hasFocus() const {
    return Keyboard::exists() && keyboard().focus() == this;
}

void TextInput::setFocus() {
    keyboard().setFocus(this);
}

void TextInput::clearFocus() {
    if (hasFocus()) keyboard().clearFocus();
}

void TextInput::handleEvent(Event& event) {
    // An input that has left the stage must not go on receiving keys.
    if (event.is(Event::REMOVED_FROM_STAGE)) clearFocus();
    if (event.is(FOCUS_IN)) blinkStart_ = getTimer();
    if (event.is(FOCUS_OUT)) allSelected_ = false;
}

bool TextInput::accepts(char32_t code) const {
    const auto allowed = splitCharacters(allowedChars);
    return isPrintable(code) &&
           (allowed.empty() || std::ranges::count(allowed, code, &Character::code) > 0);
}

void TextInput::type(std::string_view typed) {
    std::string accepted;
    for (const auto& [code, bytes] : splitCharacters(typed)) {
        if (accepts(code)) accepted += bytes;
    }
    const std::string kept = allSelected_ ? "" : text();
    if (maxChars > 0) {
        // With `maxChars` 5 and "abcd" kept, typing "xyz" adds only "x". The `std::min` stops the
        // unsigned subtraction from wrapping when a longer text was set by code.
        accepted.resize(
            firstCharacters(accepted, maxChars - std::min(characterCount(kept), maxChars)).size());
    }
    // If nothing is accepted, the text and the selection stay as they are and no CHANGE is sent.
    if (!accepted.empty()) edit(kept + accepted);
}

void TextInput::backspace() {
    if (text().empty()) return;
    edit(std::string(firstCharacters(text(), allSelected_ ? 0 : characterCount(text()) - 1)));
}

void TextInput::edit(std::string edited) {
    setText(std::move(edited));
    // Shows the caret at once after a key, wherever the blink was.
    blinkStart_ = getTimer();
    dispatch(CHANGE);
}

void TextInput::paint(Painter& painter, const RenderState& state) {
    const TextLine& line = lines().back();
    // Keeps the caret and selection inside the box: for a line from -2 to 32 in a box 30 high,
    // they run from 4 to 26.
    const double top = std::max(line.y, kCaretInset);
    const double height =
        std::min(line.y + line.ascent + line.descent, layout().box().height - kCaretInset) - top;
    const bool showsSelection = hasFocus() && allSelected_ && !text().empty();

    paintBox(painter, state);
    if (showsSelection) painter.fill({line.x, top, line.width, height}, kSelectionColor, state);
    paintText(painter, state);
    // On for the first 500 ms and off for the next: at 700 ms, 700 / 500 gives 1, which is odd, so
    // it is hidden.
    if (hasFocus() && !showsSelection && (getTimer() - blinkStart_) / kBlinkMilliseconds % 2 == 0) {
        painter.fill({line.x + line.width, top, kCaretWidth, height}, color(), state);
    }
}

}  // namespace qb
