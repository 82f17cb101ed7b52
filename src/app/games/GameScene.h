#pragma once

#include "app/games/EndPicture.h"
#include "app/games/GameRules.h"
#include "app/games/PausePair.h"
#include "app/ui/Comic.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/AnimationClock.h"
#include "platform/display/Sprite.h"

namespace qb {

/// The frame that every game runs in: it loads behind a comic, counts down, plays, drops an end
/// picture and shows the score screen, whose Retry starts over and whose Home leaves.
///
/// A game passes its `GameRules`, fills in the hooks and calls `EndGame`. Its play field is built
/// anew for every round, so a Retry has nothing to reset.
class GameScene : public Sprite {
public:
    enum class Phase { Loading, Ready, Starting, Playing, Ending, ScoreScreen, Left };

    Phase phase() const { return phase_; }
    virtual int score() const = 0;

protected:
    /// The rules must outlive the scene.
    explicit GameScene(const GameRules& rules);

    /// Fills the empty `sceneRoot`, behind the comic and again on each Retry. The countdown, the
    /// end picture and the pause pair then go on top.
    virtual void buildField() = 0;
    /// Play or Retry has been pressed.
    virtual void onStarting() {}
    /// Play begins; the music is on.
    virtual void onPlay() = 0;
    /// Each frame in which there is a play field, unless the game is paused or has been left.
    virtual void onFrame(double /*seconds*/) {}
    /// The end has begun, and the tweens have been killed if the rules say so.
    virtual void onEnd() {}
    /// The score screen is replacing the play field: let go of what `buildField` made.
    virtual void clearField() {}

    /// Does nothing unless the game is being played.
    void EndGame();

    /// For `buildField` to call where the button belongs in the drawing order.
    void addBackButton();

    Sprite& sceneRoot() const { return *sceneRoot_; }
    const AssetManager& assets() const { return assets_; }
    /// For clips that stand still while the game is paused. Emptied with the play field.
    AnimationClock& clock() { return clock_; }
    bool paused() const { return pausePair_ && pausePair_->paused(); }
    bool isFirstRound() const { return firstRound_; }
    ParticleEmitter& endEmitter() const { return endPicture_->emitter(); }

private:
    void loaded();
    void buildRound();
    void EnableGame();
    void StartGame();
    void onEnterFrameHandler(const EnterFrameEvent& event);
    void dropEndPicture();
    void ShowGameOverScreen();
    void TouchReset();
    void GameOver();
    void disposeScene();

    const GameRules& rules_;
    AssetManager assets_;
    AnimationClock clock_;
    Phase phase_ = Phase::Loading;
    bool firstRound_ = true;

    Ref<Sprite> sceneRoot_;
    Weak<Comic> comic_;
    Weak<EndPicture> endPicture_;
    Weak<PausePair> pausePair_;
};

/// Plays one of a game's sounds at the effects volume.
void playEffect(std::string_view name);

}  // namespace qb
