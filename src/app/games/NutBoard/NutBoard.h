#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/games/NutBoard/NutHint.h"
#include "app/games/NutBoard/NutPieces.h"
#include "platform/display/Touch.h"
#include "platform/events/Signal.h"

namespace qb {

/// The match-three board. It takes the child's swaps, clears lines and settles one step a frame,
/// so chain reactions run by themselves, and it reports all that to its scene.
class NutBoard : public Sprite {
public:
    static constexpr int kMoves = 25;

    /// The assets must outlive the board.
    NutBoard(const AssetManager& assets, const NutGrid& grid);

    /// For each nut as it bursts: its `itemType`, and the corner of its cell.
    Signal<const std::string&, Point> SignalJewel;
    /// For each clearing: the number of nuts, and the corner of the last burst.
    Signal<int, Point> signalFloatText;
    /// The moves are used up and the board has come to rest.
    Signal<> signalEndGame;
    /// No swap was left, so the board has been emptied to fill anew.
    Signal<> SignalNoMoves;

    int movesLeft = kMoves;

    /// Bursts every nut of one kind, for the end of the game.
    void DestroyNutsGameOver(int kind);

    /// Takes everything off the board and stops all that it does.
    void destroy();

private:
    using Cell = NutGrid::Cell;

    void EveryFrame();
    void settle();
    void detectLines();
    void DestroyNuts();
    void destroyLine();
    void explode(Cell cell, const std::string& frames, Point offset);

    void touchHandler(const TouchEvent& event);
    void jewelEvent(Point where);
    void swap(NutGrid::Move move);
    void EndGame();

    void startHintTimer();
    void resetHintTimer();
    void HintGems();
    void ResetGame();

    const AssetManager& assets_;
    NutGrid grid_;
    Weak<NutHint> hint_;
    Weak<NutPieces> pieces_;
    Weak<Image> selector_;

    std::optional<Cell> selected_;
    std::vector<Cell> clearing_;
    int endOfGameTimer = 0;      // frames since the last swap or clearing
    bool clickPossible = false;  // the board has settled without a line
    bool swapState = false;      // a swap or a clearing is being shown
    bool moveState = false;      // the finger that is down may go on to swap by moving
    bool gameLocked = false;     // lines are not looked for yet, after a rescramble
    bool gameOver = false;       // the last move has been made
};

}  // namespace qb
