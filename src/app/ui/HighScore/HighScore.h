#pragma once

#include <string>

#include "app/ui/HighScore/ScoreTable.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The screen that ends every game: the result, then a name if the score is among the best, then
/// the tables. With `justDisplay` it shows only the tables, and Back closes it.
class HighScore : public Sprite {
public:
    static constexpr EventType<> RESTART_GAME{"restartGame"};
    static constexpr EventType<> GO_HOME{"goHome"};

    HighScore(std::string game, int currentScore, bool justDisplay = false);

    void destroy();

private:
    void showResult();
    void leaveResult();
    void enter(const std::string& name);
    void showTable(std::optional<int> markedIndex);
    void retry();
    void goBack();

    std::string game_;
    int finalScore_;
    bool skipScoring_;
    ScoreTable table_;
    std::optional<int> newScoreIndex_;
};

}  // namespace qb
