/*
 * Types into text fields on a stage and checks their text, focus, events and caret. The fixture
 * listens to its field from the constructor on and appends the name of each event to heard_, which
 * a test drains with heard(). Typed keys name no field: they go to the one that has the focus, so
 * a test calls setFocus() or presses the field first.
 */
#include <gtest/gtest.h>

#include "platform/base/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/text/Keyboard.h"
#include "platform/text/RecordingPainter.h"
#include "platform/text/TestFonts.h"
#include "platform/text/TextInput.h"

namespace qb {
namespace {

class TextInputTest : public testing::Test, public Owner {
protected:
    TextInputTest() {
        for (const auto type :
             {TextInput::FOCUS_IN, TextInput::FOCUS_OUT, TextInput::SOFT_KEYBOARD_SHOWN,
              TextInput::SOFT_KEYBOARD_HIDDEN, TextInput::ENTER, TextInput::CHANGE}) {
            input_->addEventListener(type, this, [this, type] { heard_.push_back(type.name); });
        }
    }

    using Names = std::vector<std::string_view>;
    // Empties the record as it returns it, so the next call tells only of what came since.
    Names heard() { return std::exchange(heard_, {}); }

    TestFonts fonts_;
    FrameClock clock_;
    Keyboard keys_;
    Ref<Stage> stage_ = make<Stage>();
    Ref<TextInput> input_ = stage_->add<TextInput>(200, 50, TextFormat{.size = 48});
    Names heard_;
};

TEST_F(TextInputTest, TakesOnlyWhatIsAllowedAndFits) {
    struct Case {
        std::string before, allowed, typed, after;
    };
    // With maxChars at 4, the first row drops the letter, the blank and the point, then stops at
    // 1984 with the 5 left over. setText() ignores that limit, as the last row shows.
    const Case cases[] = {
        {"", "1234567890", "1a9 8.45", "1984"},
        {"Zo", "", "ë🐿x", "Zoë🐿"},
        {"", "", "a\n\t\xFFz", "az"},
        {"too long", "", "x", "too long"},
    };
    input_->maxChars = 4;
    input_->setFocus();
    for (const auto& [before, allowed, typed, after] : cases) {
        input_->setText(before);
        input_->allowedChars = allowed;
        keys_.type(typed);
        EXPECT_EQ(input_->text(), after);
    }
}

TEST_F(TextInputTest, BackspaceTakesACharacterAndAnyAcceptedKeyReplacesASelection) {
    input_->maxChars = 3;
    input_->setText("Zoë");
    input_->setFocus();
    keys_.backspace();
    EXPECT_EQ(input_->text(), "Zo");

    input_->selectAll();
    // A refused key must leave the selection alone: had the tab ended it, A would follow Zo
    // instead of replacing it.
    keys_.type("\t");
    EXPECT_EQ(input_->text(), "Zo");
    keys_.type("A");
    keys_.type("mi");
    EXPECT_EQ(input_->text(), "Ami");

    input_->selectAll();
    keys_.backspace();
    EXPECT_EQ(input_->text(), "");
    heard();
    keys_.backspace();
    EXPECT_EQ(heard(), Names{});
}

TEST_F(TextInputTest, FocusFollowsPressesAndEndsOffTheStage) {
    keys_.type("lost");
    keys_.pressed(input_.get());
    keys_.pressed(input_.get());
    keys_.type("a");
    keys_.enter();
    EXPECT_EQ(heard(), (Names{"focusIn", "softKeyboardShown", "change", "enter"}));
    EXPECT_EQ(input_->text(), "a");
    EXPECT_TRUE(keys_.wantsText());

    keys_.pressed(nullptr);
    EXPECT_EQ(heard(), (Names{"focusOut", "softKeyboardHidden"}));

    input_->setFocus();
    input_->removeFromParent();
    EXPECT_FALSE(keys_.wantsText());
}

TEST_F(TextInputTest, MayBeDroppedInItsOwnHandlers) {
    for (const auto type :
         {TextInput::FOCUS_IN, TextInput::CHANGE, TextInput::ENTER, TextInput::FOCUS_OUT}) {
        // The handler holds only a weak pointer, since a strong one would keep the field alive and
        // doomed would not turn null.
        const Weak<TextInput> doomed = stage_->add<TextInput>(10, 10);
        doomed->addEventListener(type, this, [doomed] { doomed->removeFromParent(true); });
        doomed->setFocus();
        keys_.type("a");
        keys_.enter();
        input_->setFocus();
        EXPECT_FALSE(doomed) << type.name;
        EXPECT_TRUE(input_->hasFocus());
    }
}

TEST_F(TextInputTest, TheCaretBlinksOnlyWithTheFocusAndShowsAfterEachKey) {
    const auto carets = [this] { return RecordingPainter(input_).filled; };
    EXPECT_TRUE(carets().empty());
    input_->setFocus();
    // Half the field's width of 200, as the text is centred.
    EXPECT_EQ(carets().at(0).x, 100);
    clock_.advance(30);
    EXPECT_TRUE(carets().empty());
    // The clock stands still from here, so the caret must return with the key itself.
    keys_.type("19");
    EXPECT_GT(carets().at(0).x, 120);
}

}  // namespace
}  // namespace qb
