/*
 * Runs a round of the nut game by joining a NutBoard's signals to the rat, the tally and a layer
 * of flying nuts. kGoneNuts gives the base scene its assets, sounds and timings, and buildField
 * creates the round's display and connects the signals. JewelHandler then sends a picture of a
 * cleared nut to the rat's mouth, while FloatScore passes points to the tally and the appetite. At
 * the end, onEnd destroys the nuts one kind at a time.
 */
#include "app/scenes/NutMatch/SceneNutBoard.h"

#include "app/Root.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr Point nutBoardOffset{515, 60};
constexpr double kTopOfFlight = 2;

std::vector<std::string> assetPaths() {
    std::vector<std::string> paths{"textures/gameNutBoard", "audio/games/GONE NUTS",
                                   "audio/games/common/GameLoop.mp3",
                                   "audio/games/common/321 whack.mp3"};
    // Each particle effect needs a pair of files: "Match" gives particles/NutBoardMatch.pex and
    // particles/NutBoardMatch.png.
    for (const std::string name : {"Match", "StarSparkle", "Move", "Select", "Reset", "StarAdd"}) {
        paths.push_back("particles/NutBoard" + name + ".pex");
        paths.push_back("particles/NutBoard" + name + ".png");
    }
    return paths;
}

void HideMover(Image& nut) {
    nut.removeFromParent(true);
}

const GameRules kGoneNuts{
    .key = "GoneNuts",
    .comic = {"PAGE_04", "Intro_04"},
    .assets = assetPaths(),
    .countdownWord = "go!",
    .firstStart = {.countdown = 4},
    .retry = {.countdown = 0.5},
    .instructions = {"Tutorial", "nutBoardTutorial"},
    .count = {"321", "321 whack"},
    .music = {"BGmusic", "GameLoop", Volume::Music, 999},
    .sounds = {{"Chew", "rat chews"},
               {"Match1", "correct answer explosion 1"},
               {"Match2", "correct answer explosion 2"},
               {"Match3", "correct answer explosion 3"}},
    .back = {.position = {185, 650}, .lobbyStyle = true},
    .end = {.killsTweens = false,
            .dropAfter = 5,
            .scoreScreenAfter = 8.5,
            .picture = "Great Job!",
            .left = 400,
            .fromY = -400,
            .toY = 300,
            .sound = {"greatJob", "gone nuts great job end"},
            .showsFinalScore = false},
};

}  // namespace

SceneNutBoard::SceneNutBoard() : GameScene(kGoneNuts) {
    addEventListener(Root::LOAD_GAMELOBBY, this, &SceneNutBoard::clearField);
}

void SceneNutBoard::buildField() {
    Sprite& field = sceneRoot();
    field.add<Image>(assets().getTexture("BG"));
    // The rat is new but appetite_ is not, so he starts at the size he had reached before.
    rat_ = field.add<HungryRat>(assets(), appetite_.size());
    tally_ = field.add<NutTally>(assets(), NutBoard::kMoves);
    addBackButton();
    message_ = field.place<TextField>(nutBoardOffset, 640, 640, "",
                                      TextFormat{.font = "QBFont", .size = 40, .color = kWhite});
    message_->alpha = 0;
    flyingNuts_ = field.add<Sprite>();
    // Both layers lie over the playing area at times, so they must let touches through to the
    // board.
    message_->touchable = flyingNuts_->touchable = false;

    board_ = field.place<NutBoard>(nutBoardOffset, assets(), NutGrid::deal(rng()));
    board_->setShown(false);
    board_->SignalJewel.add(this, &SceneNutBoard::JewelHandler);
    board_->signalFloatText.add(this, &SceneNutBoard::FloatScore);
    board_->signalEndGame.add(this, &SceneNutBoard::EndGame);
    board_->SignalNoMoves.add(this, &SceneNutBoard::noMovesMessage);

    // The scene announces itself as loaded once; later rounds rebuild the field without repeating
    // it.
    if (isFirstRound()) bubble(Root::SCENE_LOADED);
}

void SceneNutBoard::onEnd() {
    NutBoard* board = board_.get();
    board->DestroyNutsGameOver(0);
    // Kind 0 goes at once, kind 1 after one second, kind 2 after two, and so on. The calls are
    // tied to the board, which they use through a plain pointer.
    for (int kind = 1; kind < NutGrid::gemCount; ++kind) {
        const double seconds = kind;
        tweens().delayedCall(seconds, board, [board, kind] { board->DestroyNutsGameOver(kind); });
    }
}

void SceneNutBoard::clearField() {
    // The lobby event can arrive before a field has been built, when there is no board to destroy.
    if (board_) board_->destroy();
}

void SceneNutBoard::JewelHandler(const std::string& itemType, Point place) {
    constexpr Point mouth = HungryRat::kMouth;
    // The board reports places in its own coordinates; adding its offset turns them into those of
    // the flying layer.
    Image* nut =
        flyingNuts_->place<Image>(place + nutBoardOffset, assets().getTexture(itemType)).get();
    tweens()
        .to(nut, 0.5, {.x = mouth.x, .y = mouth.y, .scale = 0.3})
        .via({(mouth.x + nut->x) / 2, kTopOfFlight})
        .onComplete(nut, [nut] { HideMover(*nut); });
}

void SceneNutBoard::FloatScore(int points, Point /*lastBurst*/) {
    tally_->addPoints(points);
    tally_->roundCountDown(board_->movesLeft);
    // Eat first, so that the belly shows the size these points have earned.
    appetite_.eat(points);
    rat_->FattenRat(appetite_.size());
}

void SceneNutBoard::noMovesMessage() {
    message_->setText("RESCRAMBLING");
    message_->bringToFront();  // over the nuts that are already falling in
    tweens().to(message_.get(), 0.5, {.alpha = 1}).yoyo(3);
}

}  // namespace qb
