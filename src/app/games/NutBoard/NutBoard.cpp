/*
 * Runs the board as a loop over frames in which the grid decides and the sprites follow. While
 * swapState is off, a frame makes one fall or one refill, and only a full, settled grid is
 * searched for lines. A line turns swapState on, bursts, is removed from sprites and grid
 * together, and turns it off again, so the gaps start the next round of falling. Touches get
 * through when clickPossible is set and swapState is not. The game ends only after the last move's
 * chain reactions have died down.
 */
#include "app/games/NutBoard/NutBoard.h"

#include "app/core/Utils.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/GpuStage.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

// Nuts are placed by their centre, while the board uses placeOf as a cell's corner; shifting their
// layer makes up the difference.
constexpr Point kPiecesAt{45, 45};
constexpr Point kSelectorOffset{-9, -7};
constexpr Point kBurstOffset{-40, -40};
constexpr Point kLastBurstOffset{-70, -70};

constexpr double kSwapLockSeconds = 0.4;
constexpr double kBurstAfter = 0.2;   // seconds after a line is found
constexpr double kRemoveAfter = 0.6;  // likewise
constexpr double kPointsAfter = 0.5;  // seconds after the burst
constexpr double kHintAfter = 6;
constexpr double kRescrambleSeconds = 1;
constexpr int kQuietFramesAtEnd = 200;
constexpr double kEndAfter = 1;

struct Burst {
    const char* frames;
    const char* sound;
};

constexpr Burst kSmall{"NUT_BREAK_1_", "Match1"};
constexpr Burst kMedium{"NUT_BREAK_2_", "Match2"};
constexpr Burst kLarge{"NUT_BREAK_3_", "Match3"};

// Three nuts give the small burst, 4 to 6 the medium one and 7 or more the large one.
const Burst& burstFor(int nuts) {
    return nuts < 4 ? kSmall : nuts < 7 ? kMedium : kLarge;
}

// A touch beyond the right or bottom edge counts for the last column or row, index 5.
int cellIndexAt(double coordinate) {
    return Utils::Clamp(static_cast<int>(coordinate / NutPieces::ITEMSIZE), 0, NutGrid::kSize - 1);
}

}  // namespace

NutBoard::NutBoard(const AssetManager& assets, const NutGrid& grid)
    : assets_(assets),
      grid_(grid),
      hint_(add<NutHint>(assets)),
      pieces_(place<NutPieces>(kPiecesAt, assets, grid)),
      selector_(add<Image>(assets.getTexture("selector"))) {
    selector_->setShown(false);
    addEventListener(TouchEvent::TOUCH, this, &NutBoard::touchHandler);
    addEventListener(EnterFrameEvent::ENTER_FRAME, this, &NutBoard::EveryFrame);
}

void NutBoard::destroy() {
    lapseAll();
    removeChildren(true);
}

void NutBoard::EveryFrame() {
    if (!swapState) settle();
    // Comparing for equality fires once in a quiet stretch, as the count then runs past 200. A
    // swap or a new line sets it back to 0.
    if (++endOfGameTimer == kQuietFramesAtEnd && movesLeft == 0) {
        tweens().delayedCall(kEndAfter, this, [this] { signalEndGame.dispatch(); });
    }
}

// The order matters: refilling waits until nothing can fall, and lines wait until nothing is
// missing. An emptied board takes 126 steps, 21 for a column: its first nut needs one to enter and
// five to fall, its last just one to enter.
void NutBoard::settle() {
    if (const auto fallen = grid_.fall()) {
        pieces_->fall(*fallen);
    } else if (const auto filled = grid_.refill(rng())) {
        pieces_->dropIn(*filled, grid_.at(*filled));
    } else if (!gameLocked) {
        detectLines();
    }
}

void NutBoard::detectLines() {
    clearing_ = grid_.lines();
    if (clearing_.empty()) {
        clickPossible = true;
        return;
    }
    // Keeps settle and touches away until destroyLine, so the cells in clearing_ still match the
    // grid when both delayed calls use them.
    swapState = true;
    endOfGameTimer = 0;
    resetHintTimer();
    tweens().delayedCall(kBurstAfter, this, &NutBoard::DestroyNuts);
    tweens().delayedCall(kRemoveAfter, this, &NutBoard::destroyLine);
}

// Only hides the nuts; they stay in the grid and among the pieces for another 0.4 seconds, so
// nothing falls into their places during the burst.
void NutBoard::DestroyNuts() {
    const int destroyCount = static_cast<int>(clearing_.size());
    const Burst& burst = burstFor(destroyCount);
    sounds().playSound(burst.sound);
    for (const Cell cell : clearing_) {
        explode(cell, burst.frames, kBurstOffset);
        SignalJewel.dispatch(pieces_->at(cell).itemType, NutPieces::placeOf(cell));
    }
    const Point last = NutPieces::placeOf(clearing_.back()) + kBurstOffset;
    // This runs 0.7 seconds after the line was found, 0.1 after its removal, when clearing_ may
    // already hold another line. The count and the place are therefore captured as copies.
    tweens().delayedCall(kPointsAfter, this,
                         [=, this] { signalFloatText.dispatch(destroyCount, last); });
}

void NutBoard::destroyLine() {
    for (const Cell cell : clearing_) {
        // The sprite is looked up by its cell, so a cell listed twice would ask for a nut that is
        // already gone. NutGrid::lines lists none twice.
        pieces_->removeChild(pieces_->at(cell), true);
        grid_.remove(cell);
    }
    swapState = false;
    startHintTimer();
}

// The grid keeps these nuts, so settle sees no gaps and does not fill them again.
void NutBoard::DestroyNutsGameOver(int kind) {
    sounds().playSound(kLarge.sound);
    for (const Cell cell : grid_.cellsOf(kind)) explode(cell, kLarge.frames, kLastBurstOffset);
}

void NutBoard::explode(Cell cell, const std::string& frames, Point offset) {
    pieces_->at(cell).visible = false;
    MovieClip* clip =
        place<MovieClip>(NutPieces::placeOf(cell) + offset, assets_.getTextures(frames)).get();
    clip->loop = clip->touchable = false;
    clip->addEventListener(Event::COMPLETE, this, [clip] { clip->removeFromParent(true); });
    gpuStage().clock().add(clip);
}

// Pressing selects a nut, and dragging on to a neighbour swaps the two as a second press would.
void NutBoard::touchHandler(const TouchEvent& event) {
    const auto touch = event.getTouch(this);
    if (gameOver || !touch) return;
    if (touch->phase == TouchPhase::Ended) {
        moveState = false;
    } else if (touch->phase == TouchPhase::Began ||
               (touch->phase == TouchPhase::Moved && moveState && !swapState)) {
        jewelEvent(touch->locationIn(this));
    }
}

void NutBoard::jewelEvent(Point where) {
    // Done before the checks, so even a touch that is turned down hides the hint and stops its
    // timer.
    resetHintTimer();
    if (where.x < 0 || where.y < 0 || !clickPossible || swapState) return;

    moveState = true;
    const Cell cell{cellIndexAt(where.y), cellIndexAt(where.x)};
    selector_->bringToFront();
    // The same cell is no neighbour of itself, so touching it again or touching a distant one just
    // moves the selection.
    if (selected_ && selected_->isNeighbourOf(cell)) {
        swap({*selected_, cell});
    } else {
        selected_ = cell;
        selector_->moveTo(NutPieces::placeOf(cell) + kSelectorOffset);
        selector_->visible = true;
    }
}

void NutBoard::swap(NutGrid::Move move) {
    selected_.reset();
    swapState = true;
    tweens().delayedCall(kSwapLockSeconds, this, [this] { swapState = false; });

    const Point corner = NutPieces::placeOf(move.to) + kSelectorOffset;
    tweens()
        .to(selector_.get(), NutPieces::kSwapSeconds, {.x = corner.x, .y = corner.y})
        .onComplete(this, [this] { selector_->visible = false; });

    // On success the grid has already changed and the sprites must follow. On refusal the grid is
    // as before and moveState stays set, so the same finger can try again after the lock.
    if (!grid_.trySwap(move)) {
        pieces_->refuse(move);
        startHintTimer();
        return;
    }
    pieces_->swap(move);
    clickPossible = moveState = false;
    endOfGameTimer = 0;  // or the last swap could end the game before its own line is found
    // EndGame only shuts out touches and hints; EveryFrame goes on settling and later sends
    // signalEndGame.
    if (--movesLeft <= 0) EndGame();
}

void NutBoard::EndGame() {
    gameOver = true;
    resetHintTimer();
}

void NutBoard::startHintTimer() {
    if (!gameOver && !hint_->isShown()) tweens().delayedCall(kHintAfter, this, &NutBoard::HintGems);
}

void NutBoard::resetHintTimer() {
    hint_->hide();
    tweens().killDelayedCallsTo(this, &NutBoard::HintGems);
}

// A board without a valid swap is noticed only here, once the hint delay has run out.
void NutBoard::HintGems() {
    if (const auto swap = grid_.hint()) {
        hint_->show(*swap);
    } else {
        ResetGame();
        SignalNoMoves.dispatch();
    }
}

void NutBoard::ResetGame() {
    gameLocked = true;
    clickPossible = false;
    resetHintTimer();
    // Sprites and grid are emptied together because their cells must agree; settle then fills both
    // from the top.
    pieces_->removeChildren(true);
    grid_ = {};
    tweens().delayedCall(kRescrambleSeconds, this, [this] { gameLocked = false; });
}

}  // namespace qb
