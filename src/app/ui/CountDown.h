#pragma once

#include <deque>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qb {

/// Counts down to a word, centred on its position. It runs once and then removes itself.
class CountDown : public Sprite {
public:
    static constexpr EventType<> COUNT_DONE{"count_done"};

    explicit CountDown(std::string_view finalWord = "Go!", int num = 3,
                       double fontSize = kNativeFontSize);

    void start(bool show = true, double delayStart = 0);
    void destroy();

private:
    void showNumber(double delay);
    void takeNext();
    void showWord();

    std::deque<std::string> array_;
    Ref<TextField> txt_;
};

}  // namespace qb
