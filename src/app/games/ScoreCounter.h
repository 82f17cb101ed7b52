#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace qb {

/// The board at the top of a play field, with the score and a mark for each miss.
class ScoreCounter : public Sprite {
public:
    /// The score's box is measured from the board's top left corner.
    explicit ScoreCounter(const AssetManager& assets, const Rect& scoreBox = {80, 0, 300, 120},
                          double fontSize = 100);

    /// Where the board lies on the play field.
    Rect board() const { return picture_->localBounds().translated(x, y); }

    void showScore(int score);
    void addStrike();
    /// Shakes the board, but not what is written on it.
    void shake();

private:
    const AssetManager& assets_;
    Ref<Image> picture_;
    Ref<Sprite> strikes_;
    Ref<TextField> scoreText_;
};

}  // namespace qb
