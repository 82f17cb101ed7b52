#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"
#include "platform/text/TextInput.h"

namespace qb {

/// Asks for the player's name. There is no way on without one.
class NameEntry : public Sprite {
public:
    explicit NameEntry(const std::string& lastName);

    Signal<const std::string&> entered;

private:
    void showPromptOrNext();
    void tidyName();
    void submit();

    Ref<TextInput> inputText_;
    Ref<DisplayObject> prompt_;
    Ref<DisplayObject> next_;
};

}  // namespace qb
