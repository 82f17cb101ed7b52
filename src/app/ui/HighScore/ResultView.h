#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Signal.h"
#include "platform/text/TextField.h"

namespace qb {

/// Counts the final score up under a headline, and then raises Home, Retry and Next.
class ResultView : public Sprite {
public:
    ResultView(int finalScore, bool isHighScore);

    Signal<> home;
    Signal<> retry;
    Signal<> next;

private:
    void counted();

    bool isHighScore_;
    int risingScore_ = 0;
    Ref<DisplayObject> nuttastic_;
    Ref<DisplayObject> highScore_;
    Ref<Sprite> buttons_;
    Ref<TextField> scoreText_;
};

}  // namespace qb
