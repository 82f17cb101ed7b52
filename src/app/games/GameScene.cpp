/*
 * Moves a game through its phases, mostly from callbacks: the finished asset queue builds the
 * field, the hidden comic starts the countdown, and the countdown or a delayed call starts play.
 * The game itself then calls EndGame, which schedules the end picture and the score screen. Retry
 * builds a new field in the same sceneRoot_ and goes back to the countdown with the assets already
 * loaded. Leaving stops sounds, tweens and clocks at once, while the assets wait for
 * Root::DISPOSE.
 */
#include "app/games/GameScene.h"

#include "app/Pellmark.h"
#include "app/Root.h"
#include "app/core/MenuMusic.h"
#include "app/ui/CountDown.h"
#include "app/ui/HighScore/HighScore.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Button.h"
#include "platform/display/GpuStage.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

const GameSound kScoreMusic{"scoreScreen", "scoreScreen", Volume::Music, 999};
constexpr Point kStageCentre{683, 384};
constexpr Point kFinalScoreAt{550, 370};

}  // namespace

GameScene::GameScene(const GameRules& rules)
    : rules_(rules), assets_({.mipmaps = Pellmark::mipmapsEnabled}), sceneRoot_(add<Sprite>()) {
    addEventListener(Root::DISPOSE, this, &GameScene::disposeScene);
    addEventListener(Comic::HIDE_COMIC, this, &GameScene::EnableGame);
    addEventListener(HighScore::GO_HOME, this, &GameScene::GameOver);
    addEventListener(HighScore::RESTART_GAME, this, &GameScene::TouchReset);
    // Added after sceneRoot_, so the comic covers the field that is built beneath it.
    comic_ = add<Comic>(rules.comic.picture, rules.comic.voice);
    // Back, pressed while a game's title is spoken, leads here by way of the menu and its music.
    MenuMusic::stop();

    for (const auto& path : rules.assets) assets_.enqueue(path);
    assets_.enqueue("audio/games/common/scoreScreen.mp3");
    assets_.loadQueue(this, &GameScene::loaded);
}

void GameScene::loaded() {
    auto all = rules_.sounds;
    all.insert(all.end(),
               {rules_.instructions, rules_.count, rules_.music, rules_.end.sound, kScoreMusic});
    // Played by name but fetched by recording, so two names may share one recording.
    for (const auto& sound : all) sounds().addSound(sound.name, assets_.getSound(sound.recording));

    addEventListener(EnterFrameEvent::ENTER_FRAME, this, &GameScene::onEnterFrameHandler);
    buildRound();
    // Comes last because hiding the comic runs EnableGame, which puts the countdown on top of a
    // finished field.
    comic_->showSkip();
}

void GameScene::buildRound() {
    phase_ = Phase::Ready;
    buildField();
    endPicture_ = sceneRoot_->add<EndPicture>(rules_.end, assets_);
}

void GameScene::addBackButton() {
    const BackButtonRules& back = rules_.back;
    Ref<DisplayObject> button;
    if (back.lobbyStyle) {
        button = sceneRoot_->place<Button>(back.position, Root::assets().getTexture("Back_01"),
                                           Root::assets().getTexture("Back_02"));
    } else {
        button = sceneRoot_->place<Image>(back.position, assets_.getTexture("Home_Back_Small"));
    }
    button->addEventListener(back.actsOn, this, [this](const TouchEvent& event) {
        if (!event.touch->cancelled) GameOver();
    });
}

void GameScene::EnableGame() {
    phase_ = Phase::Starting;
    // Retry clears firstRound_ before it comes here, which selects its own times and leaves out
    // the spoken instructions.
    const StartTimes& times = firstRound_ ? rules_.firstStart : rules_.retry;

    const auto countDown = sceneRoot_->place<CountDown>(kStageCentre, rules_.countdownWord);
    countDown->start(true, times.countdown);
    tweens().delayedCall(times.countdown, this, [this] { rules_.count.play(); });
    if (firstRound_) rules_.instructions.play();
    // A given time does not wait for the countdown: with countdown = 3 and play = 5, the count
    // sound comes after 3 seconds and play begins after 5, whatever the countdown shows.
    if (times.play) {
        tweens().delayedCall(*times.play, this, &GameScene::StartGame);
    } else {
        countDown->addEventListener(CountDown::COUNT_DONE, this, &GameScene::StartGame);
    }

    if (rules_.pausing != Pausing::None) pausePair_ = sceneRoot_->add<PausePair>(rules_, assets_);
    onStarting();
}

void GameScene::StartGame() {
    phase_ = Phase::Playing;
    rules_.music.play();
    if (pausePair_) pausePair_->enabled = true;
    onPlay();
}

void GameScene::onEnterFrameHandler(const EnterFrameEvent& event) {
    // Before loaded() has run there is no listener, so a frame that gets here has a field unless
    // the score screen has replaced it.
    if (paused() || phase_ == Phase::ScoreScreen) return;
    clock_.advanceTime(event.passedTime);
    onFrame(event.passedTime);
}

void GameScene::EndGame() {
    // A game may report its end more than once; a second pass would schedule a second score
    // screen.
    if (phase_ != Phase::Playing) return;
    phase_ = Phase::Ending;
    const EndRules& end = rules_.end;
    sounds().stopSound(rules_.music.name);
    // Must come before onEnd and the delayed calls below, or it would kill what they have just
    // started.
    if (end.killsTweens) tweens().killAll();
    if (pausePair_) pausePair_->enabled = false;
    onEnd();

    if (end.dropAfter > 0) {
        tweens().delayedCall(end.dropAfter, this, &GameScene::dropEndPicture);
    } else {
        dropEndPicture();
    }
    // Counted from the end and not from the drop: with dropAfter = 1 and scoreScreenAfter = 4, the
    // picture has 3 seconds.
    tweens().delayedCall(end.scoreScreenAfter, this, &GameScene::ShowGameOverScreen);
}

void GameScene::dropEndPicture() {
    rules_.end.sound.play();
    endPicture_->drop();
}

void GameScene::ShowGameOverScreen() {
    phase_ = Phase::ScoreScreen;
    // Read before clearField, after which the game may no longer have what the score is worked out
    // from.
    const int finalScore = score();
    if (rules_.end.killsTweens) tweens().killAll();
    kScoreMusic.play();
    clock_.purge();
    // The game lets go of its field before the children are disposed of in the next step.
    clearField();
    sceneRoot_->removeChildren(true);

    if (rules_.end.showsFinalScore) {
        sceneRoot_->place<TextField>(kFinalScoreAt, 300, 120, std::to_string(finalScore),
                                     TextFormat{.font = "QBFont", .size = 120, .color = kWhite});
    }
    sceneRoot_->add<HighScore>(rules_.key, finalScore);
}

// Empties the score screen out of sceneRoot_ and starts a round without comic or loading.
// firstRound_ changes before buildRound, so buildField can already tell a Retry by isFirstRound.
void GameScene::TouchReset() {
    sounds().stopSound(kScoreMusic.name);
    sceneRoot_->removeChildren(true);
    firstRound_ = false;
    buildRound();
    EnableGame();
}

// The picture stays while the lobby slides over it, but nothing in it may move, score or end.
void GameScene::GameOver() {
    // From here on a late call of EndGame finds the wrong phase and does nothing.
    phase_ = Phase::Left;
    sounds().stopAllSounds();
    tweens().killAll();
    clock_.purge();
    // Clips can also run on the stage's clock, as the nut board's bursts do, and the scene's own
    // purge does not reach those.
    gpuStage().clock().purge();
    removeEventListener(EnterFrameEvent::ENTER_FRAME, this, &GameScene::onEnterFrameHandler);
    sceneRoot_->dispose();
    bubble(Root::LOAD_GAMELOBBY);
}

void GameScene::disposeScene() {
    assets_.dispose();
    sceneRoot_->removeChildren(true);
}

void playEffect(std::string_view name) {
    sounds().playSound(name, Pellmark::soundVolume);
}

}  // namespace qb
