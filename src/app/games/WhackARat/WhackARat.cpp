/*
 * Runs a round by joining cans, rodents and counter through signals. A can's opening signal makes
 * GenerateRodent draw a rodent and put it in that can, and the rodent's own signals then lead to
 * an acorn, a penalty or a strike. All of this works on the one round_, while IncreaseRodents
 * makes the round harder on a timer of its own. The fifth missed rat ends the game, and onEnd then
 * gives each can a rat that does not answer taps.
 */
#include "app/games/WhackARat/WhackARat.h"

#include "platform/display/GpuStage.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

// The first name of each sound pair is the one that playEffect is given. Rodent::reel builds
// "hitRat1" to "hitRat3" from a number, so these names must stay in step with it.
const GameRules kRules{
    .key = "WhackARat",
    .comic = {"PAGE_01", "Intro_01"},
    .assets = {"textures/Whackarat", "audio/games/WHACK A RAT", "audio/games/common/BG music.mp3",
               "audio/games/common/321 whack.mp3", "audio/games/common/game over.mp3"},
    .countdownWord = "WHACK!",
    .firstStart = {.countdown = 6, .play = 10},
    .retry = {.countdown = 0, .play = 3},
    .instructions = {"instructions", "wackRatInstructions", Volume::Voice},
    .count = {"321", "321 whack", Volume::Voice},
    .music = {"BGmusic", "BG music", Volume::Music, 999},
    .sounds = {{"hitCan", "hitGarbageCan"},
               {"hitRat1", "whackRat1"},
               {"hitRat2", "whackRat2"},
               {"hitRat3", "whackRat3"},
               {"hitSquirrel", "whackSquirrel"},
               {"missRat", "missRat"},
               {"rattleCan", "rattleCan"},
               {"closeCan", "closeCan"}},
    .pausing = Pausing::Blocking,
    .back = {.position = {180, 670}},
    .end = {.scoreScreenAfter = 7,
            .picture = "GameOver",
            .yIsCentre = true,
            .sound = {"gameOver", "game over"}},
};

constexpr int CAN_ROW_COUNT = 3;
constexpr int CAN_COLUMN_COUNT = 3;
constexpr Point kFirstCan{300, 300};
constexpr Point kCanSpacing{300, 200};

}  // namespace

WhackARat::WhackARat() : GameScene(kRules) {}

void WhackARat::buildField() {
    // The cans get a reference to round_, so it is reset in place, and before they are made.
    round_ = {};
    Sprite& field = sceneRoot();
    field.add<Image>(assets().getTexture("BG"));
    addBackButton();
    counter_ = field.add<ScoreCounter>(assets());

    const Rect board = counter_->board();
    levelText_ = field.place<TextField>(
        {board.width - 60, board.height - 25}, 300, 60, "",
        TextFormat{.font = "QBFont", .size = 40, .color = kWhite, .bold = true});
    levelText_->centrePivot();
    showLevel();

    for (int column = 0; column < CAN_COLUMN_COUNT; ++column) {
        for (int row = 0; row < CAN_ROW_COUNT; ++row) {
            // The cans are laid column by column: column 2, row 1 stands at 300 + 2 * 300 = 900
            // across and 300 + 200 = 500 down.
            const Point where = kFirstCan + Point{kCanSpacing.x * column, kCanSpacing.y * row};
            const auto can = field.place<GarbageCan>(where, round_, assets(), clock());
            can->opening.add(this, [this, &can = *can] { GenerateRodent(can); });
            canArray_.push_back(can);
        }
    }

    impact_ = make<MovieClip>(assets().getTextures("GAME_WHACK_A_RAT_IMPACT_FX_"), 18);
    impact_->centrePivot();
    impact_->loop = impact_->touchable = false;
    impact_->addEventListener(Event::COMPLETE, this, [this] { impact_->removeFromParent(); });
    gpuStage().clock().add(impact_);
    field.addEventListener(TouchEvent::BEGAN, this, &WhackARat::showImpact);
}

void WhackARat::onStarting() {
    tweens().delayedCall(WhackRound::RODENT_INCREASE_TIMER, this, &WhackARat::IncreaseRodents);
}

void WhackARat::onPlay() {
    for (const auto& can : canArray_) can->StartGame();
}

void WhackARat::onEnd() {
    // A level-up tween that was cut off halfway would leave the label enlarged and faded.
    showLevel();
    for (const auto& can : canArray_) {
        can->EndGame();
        CreateEndGameRodent(*can);
    }
}

void WhackARat::clearField() {
    sceneRoot().removeEventListener(TouchEvent::BEGAN, this, &WhackARat::showImpact);
    canArray_.clear();
}

void WhackARat::IncreaseRodents() {
    // At the last level no further call is scheduled, so the chain of timers ends here.
    if (!round_.IncreaseRodents()) return;
    showLevel();
    tweens().to(levelText_, 0.5, {.scale = 5, .alpha = 0}).onComplete(this, &WhackARat::showLevel);
    tweens().delayedCall(WhackRound::RODENT_INCREASE_TIMER, this, &WhackARat::IncreaseRodents);
}

void WhackARat::showLevel() {
    levelText_->setText("LEVEL: " + std::to_string(round_.level));
    levelText_->setScale(1);
    levelText_->alpha = 1;
}

void WhackARat::GenerateRodent(GarbageCan& can) {
    const auto made = make<Rodent>(round_.drawRodent(rng()), assets(), clock());
    can.hold(made);
    Rodent& rodent = *made;
    rodent.StartFleeTimer(round_.timeTillFlee);
    // The handlers take the rodent by plain reference: holding `made` in the rodent's own signals
    // would let it keep itself alive.
    rodent.fled.add(this, [this, &can, &rodent] { RodentFled(can, rodent); });
    if (!rodent.isHeroine()) return rodent.hit.add(this, [this, &can] { launchAcorn(can); });

    rodent.winced.add(this, [this, &rodent] {
        takePenalty(rodent);
        // While heroineUp is set, drawRodent draws no second heroine, so both her ways out must
        // clear it: here once she is gone after a hit, in RodentFled as soon as she flees.
        rodent.gone.add(this, [this] { round_.heroineUp = false; });
    });
}

void WhackARat::CreateEndGameRodent(GarbageCan& can) {
    const auto rat = make<Rodent>(WhackRound::drawRat(rng()), assets(), clock());
    can.hold(rat);
    // Each rat waits a time of its own, so they do not bob in step, and even 0.4 s outlasts the
    // 0.3 s rise.
    tweens().delayedCall(rng().between(0.4, 1.5), rat.get(), &Rodent::bob);
}

void WhackARat::RodentFled(GarbageCan& can, Rodent& rodent) {
    if (rodent.isHeroine()) {
        round_.heroineUp = false;
    } else {
        counter_->addStrike();
        playEffect("missRat");
        // The last miss returns early, so neither showMiss nor duck follows for that rat.
        if (++round_.ratsMissed == WhackRound::MAX_RATS_MISSED) return EndGame();
        can.showMiss();
    }
    rodent.duck();
}

void WhackARat::launchAcorn(const GarbageCan& can) {
    // The point counts only when the acorn lands, a second after launch, so a penalty in between
    // is worked out without it.
    const auto acorn =
        sceneRoot().place<Image>(can.position() + Point{100, -50}, assets().getTexture("ACORN"));
    acorn->touchable = false;
    const Point goal = counter_->position() + Point{40, -10};
    tweens()
        .to(acorn, 1, {.x = goal.x, .y = goal.y, .rotation = radians(25)})
        .ease(Ease::CubicInOut)
        .onComplete(this, [this, acorn] {
            counter_->showScore(++round_.score);
            acorn->removeFromParent(true);
        });
}

void WhackARat::takePenalty(const Rodent& heroine) {
    const int loss = round_.takePenalty(rng());
    counter_->showScore(round_.score);
    counter_->shake();
    // Her bounds are taken in the scene's units, since she sits inside a can. The burst throws one
    // piece for each point lost.
    endEmitter().moveTo(heroine.boundsIn(sceneRoot()).centre());
    endEmitter().CreateBurst({.count = loss, .force = {250, 250}, .fadeOut = true, .rotate = true});
}

void WhackARat::showImpact(const TouchEvent& event) {
    // One clip serves every tap: a tap during the effect moves it and starts it over.
    impact_->moveTo(event.touch->locationIn(sceneRoot()));
    impact_->setCurrentFrame(0);
    sceneRoot().addChild(impact_);
}

}  // namespace qb
