/*
 * Runs the bounce game on top of GameScene. buildField lays out the field and resets the round,
 * and onPlay books the first throw. From then on the throws keep themselves going: LaunchNut plays
 * the clip, its released signal calls throwNut, and throwNut adds a nut and books the next
 * LaunchNut. onFrame steps the nuts and the falling items, and their outcomes change round_, whose
 * count of misses ends the game. Tweens time the throws, the birds' flights and the effects, while
 * frame time moves whatever falls.
 */
#include "app/games/SquirrelBounce/SquirrelBounce.h"

#include "app/core/DeviceInfo.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

// The first name in each sound pair is the one that code plays it by, here and in the thrower, the
// nut types and the bird habits, so the two must change together.
const GameRules kRules{
    .key = "SquirrelBounce",
    .comic = {"PAGE_02", "Intro_02"},
    .assets = {"textures/SquirrelBounce", "particles/backpack.pex", "particles/backpack.png",
               "audio/games/SQUIRREL BOUNCE", "audio/games/common/BG music.mp3",
               "audio/games/common/321 whack.mp3", "audio/games/common/game over.mp3"},
    .countdownWord = "GO!",
    .firstStart = {.countdown = 6, .play = 10},
    .retry = {.countdown = 0.5, .play = 3},
    .instructions = {"instructions", "instructionSB", Volume::Voice},
    .count = {"321", "321 whack"},
    .music = {"BGmusic", "BG music", Volume::Music, 999},
    .sounds = {{"LostNut", "lose nut"},
               {"TossNut", "throw nut"},
               {"BounceNut", "nut bounce"},
               {"pastaccio", "pastaccio"},
               {"walnut", "walnut"},
               {"ScoreNut", "nut in bag"},
               {"cardinal", "cardinal warning"},
               {"pigeon", "pigeon warning"},
               {"goodPowerUp", "bounce power up good"},
               {"badPowerUp", "bounce bad power"}},
    .pausing = Pausing::Open,
    .back = {.position = {180, 10}},
    .end = {.scoreScreenAfter = 5,
            .picture = "GameOver",
            .yIsCentre = true,
            .sound = {"gameOver", "game over", Volume::Music},
            .particle = "GAME OVER ACORN"},
};

// The birds keep references to these habits, which therefore live as long as the program.
const BirdHabits kPigeon{.frames = "SQUIRREL_BOUNCE_PIGEON_",
                         .call = "pigeon",
                         .item = "SUPERSIZEME",
                         .flight = 4,
                         .firstWait = {15, 20},
                         .rest = {15, 20},
                         .dropAfter = {0.75, 1.5}};
const BirdHabits kCardinal{.frames = "SQUIRREL_BOUNCE_CARDINAL_",
                           .call = "cardinal",
                           .item = "SPEEDUP",
                           .flight = 8,
                           .firstWait = {10, 15},
                           .rest = {5, 10},
                           .dropAfter = {1.4, 3.4}};

constexpr Point kBackpackAtFirst{400, 400};
constexpr Point kBackpackOnRetry{740, 530};
constexpr Point kDemonstrationTurn{950, 550};
constexpr Point kHandOnBackpack{0, -40};
constexpr double kSpeedUpAfter = 30;

bool onPhone() {
    const auto device = deviceInfo().iosDevice;
    return device == DeviceInfo::IOS_IPOD || device == DeviceInfo::IOS_IPHONE;
}

}  // namespace

SquirrelBounce::SquirrelBounce() : GameScene(kRules) {}

void SquirrelBounce::buildField() {
    // A retry builds the field again in the same scene, so what the last round left behind is
    // reset here.
    round_ = {};
    nutBounceSoundDelay_ = true;
    Sprite& field = sceneRoot();
    const auto picture = [&](const std::string& name, Point where) {
        return field.place<Image>(where, assets().getTexture(name));
    };

    const auto background = picture("BOUNCE_BG", {0, 0});
    thrower_ = field.place<NutThrower>({210, 250}, assets().getTextures("SQUIRREL_BOUNCE_TOVRA_"));
    thrower_->released.add(this, &SquirrelBounce::throwNut);
    picture("RAIL", {205, 395});
    picture("NUTBASKET", {185, 375});
    backpack_ = field.place<NutBackPack>(isFirstRound() ? kBackpackAtFirst : kBackpackOnRetry,
                                         assets().getTextures("Backpack_"), onPhone());
    picture("SQUIRREL_BOUNCE_NUTBAG_BACK", {1014, 483});
    const Rect bag = picture("NUTBAG", {1000, 500})->bounds();
    // A thin strip inside the bag, 5 high, starting 20 in and 40 down from its corner. A bag 150
    // wide would get a strip 100 wide.
    goal_ = {bag.x + 20, bag.y + 40, bag.width / 1.5, 5};
    if (isFirstRound()) hand_ = picture("Hand", kBackpackAtFirst + kHandOnBackpack);
    counter_ = field.add<ScoreCounter>(assets(), Rect{-60, -20, 600, 150}, 80);
    cardinal_ = field.add<PowerUpBird>(kCardinal, assets());
    pigeon_ = field.add<PowerUpBird>(kPigeon, assets());

    // The background alone drags, so that pressing a button does not pull the backpack to it.
    for (const auto& child : field.children()) child->touchable = child == background;
    background->addEventListener(TouchEvent::BEGAN, this, &SquirrelBounce::drag);
    background->addEventListener(TouchEvent::MOVED, this, &SquirrelBounce::drag);

    // Added after the loop above, which would have made the button deaf to touches.
    addBackButton();
    field.addChild(cardinal_->item());
    field.addChild(pigeon_->item());
    bigX_ = picture("bigX", {1500, 640});
    bigX_->setShown(false);
    winEmitter_ =
        field.place<ParticleEmitter>({bag.centre().x, bag.y + 10}, assets().getTexture("ACORN"));

    clock().add(thrower_.get());
    clock().add(cardinal_.get());
    clock().add(pigeon_.get());
    // A retry has neither hand nor sparkle, so code that also runs then must test those pointers
    // first.
    if (!isFirstRound()) return;
    sparkle_ =
        field.add<ParticleSystem>(assets().getXml("backpack"), assets().getTexture("backpack"));
    clock().add(sparkle_.get());
}

void SquirrelBounce::onStarting() {
    if (isFirstRound()) demonstrate();
}

void SquirrelBounce::onPlay() {
    canDrag_ = true;
    // Only this first throw is booked here, since each throw books the one after it.
    tweens().delayedCall(2, thrower_.get(), &NutThrower::LaunchNut);
    pigeon_->startVisiting();
}

// The frame's own time leaves out pauses and the background alike.
void SquirrelBounce::onFrame(double seconds) {
    if (phase() != Phase::Playing) return;
    UpdateNuts(seconds);
    // A fifth miss in UpdateNuts ends the game, and no power-up may be taken after that.
    if (phase() != Phase::Playing) return;
    // Items are caught by the whole drawn backpack, nuts only by its catch strip.
    if (pigeon_->stepItem(seconds, backpack_->bounds())) takeBonus();
    if (cardinal_->stepItem(seconds, backpack_->bounds())) takePenalty();
}

void SquirrelBounce::onEnd() {
    clock().purge();
    canDrag_ = false;
    bigX_->visible = false;
    if (sparkle_) sparkle_->stop(true);
}

void SquirrelBounce::clearField() {
    // These references would otherwise keep the nuts alive after the field has gone.
    nutsArray_.clear();
}

void SquirrelBounce::demonstrate() {
    // One tween moves both, so the hand stays 40 above the backpack's position all the way.
    const auto carryTo = [this](Point where) -> Tween& {
        const Point hand = where + kHandOnBackpack;
        return tweens()
            .to(backpack_.get(), 1.5, {.x = where.x, .y = where.y})
            .also(hand_.get(), {.x = hand.x, .y = hand.y});
    };
    // The way back starts 1.5 seconds later, when this method has long returned, so the lambda is
    // captured by copy.
    carryTo(kDemonstrationTurn).onComplete(this, [this, carryTo] {
        carryTo(kBackpackAtFirst).onComplete(this, &SquirrelBounce::inviteToDrag);
    });
}

void SquirrelBounce::inviteToDrag() {
    canDrag_ = true;
    tweens().to(hand_.get(), 1, {.alpha = 0});
    sparkle_->emitter = backpack_->position() - Point{0, backpack_->height() / 2};
    sparkle_->start(999);
}

void SquirrelBounce::drag(const TouchEvent& event) {
    // This game pauses with Pausing::Open, so touches still arrive while paused and must be turned
    // away here.
    if (!canDrag_ || paused()) return;
    if (sparkle_) sparkle_->stop(true);
    backpack_->follow(event.touch->locationIn(sceneRoot()));
}

void SquirrelBounce::throwNut() {
    const int rotationDirection = rng().below(2);
    const NutType& type = kNutTypes[rng().below(kNutTypes.size())];
    nutsArray_.push_back(sceneRoot().add<BouncingNut>(type, assets().getTexture(type.picture),
                                                      rotationDirection, onPhone() ? 1.2 : 1));
    // True on the eleventh throw, when ten have gone before. The cardinal then waits another 10 to
    // 15 seconds.
    if (round_.countThrow()) cardinal_->startVisiting();
    tweens().delayedCall(round_.nutLaunchDelay, thrower_.get(), &NutThrower::LaunchNut);
    // Each throw starts such a timer, and each timer renews itself until the delay has gone from 4
    // through 3.5 and 3 to 2.5.
    tweens().delayedCall(kSpeedUpAfter, this, &SquirrelBounce::DecreaseNutDelay);
}

void SquirrelBounce::DecreaseNutDelay() {
    if (!round_.DecreaseNutDelay()) return;
    tweens().delayedCall(kSpeedUpAfter, this, &SquirrelBounce::DecreaseNutDelay);
}

void SquirrelBounce::UpdateNuts(double seconds) {
    using enum NutFlight::Outcome;
    const NutFlight::Strips strips{.backpack = backpack_->GetQuad(), .goal = goal_};
    // The loop erases from nutsArray_, so it walks a copy. The copy also keeps a removed nut alive
    // to the end of its turn, and gives std::erase a reference that does not point into the array
    // being changed.
    const std::vector<Ref<BouncingNut>> newestFirst(nutsArray_.rbegin(), nutsArray_.rend());
    for (const auto& nut : newestFirst) {
        // Here continue goes on to the next nut, while break only leaves the switch and so reaches
        // the removal below.
        switch (nut->step(seconds * round_.speedModifier, strips)) {
            case Flying: continue;
            case Bounced: playBounce(*nut); continue;
            case Scored: scoreNut(); break;
            case Missed: missNut(nut->x); break;
        }
        nut->removeFromParent(true);
        std::erase(nutsArray_, nut);
        if (round_.nutsMissed == BounceRound::MAX_NUTS_MISSED) return EndGame();
    }
}

void SquirrelBounce::playBounce(const BouncingNut& nut) {
    // A nut can touch the strip for several steps: at 60 frames a second an acorn rises about 7
    // units a step, and the strip is 10 deep. One sound in 0.2 seconds, shared by all nuts, covers
    // that.
    if (!nutBounceSoundDelay_) return;
    playEffect(nut.nutType().bounceSound);
    nutBounceSoundDelay_ = false;
    tweens().delayedCall(0.2, this, [this] { nutBounceSoundDelay_ = true; });
}

void SquirrelBounce::scoreNut() {
    winEmitter_->CreateVerticalBurst(
        {.count = 5, .force = {150, -200}, .lifeSpan = 2, .fadeOut = true, .rotate = true});
    counter_->showScore(++round_.score);
    playEffect("ScoreNut");
}

void SquirrelBounce::missNut(double x) {
    // An older fade still running would dim the new mark and then hide it too early.
    tweens().killTweensOf(bigX_.get());
    bigX_->x = x;
    bigX_->alpha = 1;
    bigX_->visible = true;
    tweens().to(bigX_.get(), 1, {.alpha = 0}).onComplete(this, [this] { bigX_->visible = false; });
    ++round_.nutsMissed;
    counter_->addStrike();
    playEffect("LostNut");
}

void SquirrelBounce::takeBonus() {
    playEffect("goodPowerUp");
    backpack_->Widen();
    // The strip goes from 86 to 172 and back. Pigeon drops lie at least 18.25 seconds apart and a
    // fall lasts 2.6, so one bonus ends before the next can begin. Longer bonuses or shorter rests
    // would let the widths multiply.
    tweens().delayedCall(10, backpack_.get(), &NutBackPack::Shorten);
}

void SquirrelBounce::takePenalty() {
    playEffect("badPowerUp");
    // Nuts take steps of 1.5 times the frame's length, so they follow the same arcs in less time.
    // Their spin is counted by steps and stays as it was.
    round_.speedModifier = 1.5;
    tweens().delayedCall(5, this, [this] { round_.speedModifier = 1; });
}

}  // namespace qb
