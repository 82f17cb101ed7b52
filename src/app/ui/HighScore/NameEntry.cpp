/*
 * Asks for a player's name and dispatches it once it isn't empty. The prompt and the Next button
 * exclude each other: an empty field shows the prompt, a filled one the button. Losing focus is
 * the single point where the name is tidied, so both the Enter key and Next work by clearing the
 * focus.
 */
#include "app/ui/HighScore/NameEntry.h"

#include "app/Root.h"
#include "platform/display/Button.h"
#include "platform/text/Unicode.h"

namespace qb {
namespace {

constexpr Point kInputAt{383, 400};
constexpr Point kPromptAt{360, 420};
constexpr Point kNextBottomCentre{691, 723};
constexpr std::size_t kLongestName = 12;

}  // namespace

NameEntry::NameEntry(const std::string& lastName) {
    const AssetManager& assets = Root::assets();
    add<Image>(assets.getTexture("EnterName_BG"));

    next_ = add<Button>(assets.getTexture("Big_Next"));
    // Places the button by its bottom centre, whatever its picture's size: one of 200 by 100 goes
    // to (591, 623).
    next_->moveTo(kNextBottomCentre - Point{next_->width() / 2, next_->height()});
    next_->addEventListener(Button::TRIGGERED, this, &NameEntry::submit);

    inputText_ = place<TextInput>(kInputAt, 600, 100,
                                  TextFormat{.font = "TallowFlaired", .size = 60, .color = kWhite});
    inputText_->maxChars = kLongestName;
    inputText_->setText(lastName);
    // `prompt_` is read when the event arrives, so it may be created further down.
    inputText_->addEventListener(TextInput::FOCUS_IN, this, [this] { prompt_->setShown(false); });
    inputText_->addEventListener(TextInput::ENTER, this, [this] { inputText_->clearFocus(); });
    inputText_->addEventListener(TextInput::FOCUS_OUT, this, &NameEntry::tidyName);

    prompt_ = place<Image>(kPromptAt, assets.getTexture("Name_Prompt"));
    prompt_->addEventListener(TouchEvent::BEGAN, this, [this] { inputText_->setFocus(); });
    showPromptOrNext();
}

void NameEntry::showPromptOrNext() {
    prompt_->setShown(inputText_->text().empty());
    next_->setShown(!prompt_->visible);
}

void NameEntry::tidyName() {
    const std::string& name = inputText_->text();
    // Both halves are built from the old text before it is replaced: "mARY ann" becomes "Mary
    // ann".
    inputText_->setText(toUpperCase(firstCharacters(name, 1)) +
                        toLowerCase(afterCharacters(name, 1)));
    showPromptOrNext();
}

void NameEntry::submit() {
    // The name can have been wiped since the button came up.
    inputText_->clearFocus();
    // Read after the focus is cleared, to get the tidied name.
    const std::string name = inputText_->text();
    if (!name.empty()) entered.dispatch(name);
}

}  // namespace qb
