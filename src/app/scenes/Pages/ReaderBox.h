#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"
#include "platform/text/TextField.h"

namespace qb {

/// The band at the foot of the stage that carries one page's words. They are unseen at first.
class ReaderBox : public Sprite {
public:
    ReaderBox(Texture picture, const std::vector<std::string>& words, const TextFormat& format);

    /// A finger has come down on this word.
    Signal<TextField&> wordPressed;

    /// Fading in waits until the page's picture is in place.
    void FadeInOutText(bool fadeIn);

    /// Turns the word with this index white and all others black.
    void light(std::optional<std::size_t> word);

    /// Turns a word white for a moment.
    static void flash(TextField& word);

private:
    Ref<Sprite> lines_;
    std::vector<Ref<TextField>> wordBoxes_;
};

}  // namespace qb
