/*
 * Plugs the slingshot round into the shared GameScene: a constant table configures the scene, and
 * buildField creates the Round that the scene's hooks then drive. The round calls EndGame when it
 * has run out of acorns. The hooks in the header dereference round_, so buildField has to run
 * before onStarting, onPlay and onFrame, and clearField after them.
 */
#include "app/games/AcornScramble/AcornScramble.h"

#include "app/ui/HighScore/HighScore.h"
#include "platform/audio/SoundManager.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

const GameRules kRules{
    .key = "AcornScramble",
    .comic = {"PAGE_03", "Intro_03"},
    .assets = {"textures/AcornScramble", "audio/games/ACORN SCRAMBLE",
               "audio/games/common/GameLoop.mp3"},
    .countdownWord = "SHOOT!",
    .firstStart = {.countdown = 3, .play = 7},
    .retry = {.countdown = 0, .play = 4},
    .instructions = {"instructions", "instructions"},
    .count = {"321Shoot", "321 shoot"},
    .music = {"mainLoop", "GameLoop", Volume::Quiet, 9999},
    .sounds = {{"hitPipe", "acorn hit pipe"},
               {"score", "score"},
               {"throw", "throw acorn"},
               {"pipeTop", "acorn pipe top"},
               {"pipeMid", "acorn pipe middle"},
               {"pipeBot", "acorn pipe bottom"},
               {"manhole", "acorn manhole"},
               {"hitRoad", "acorn road"},
               {"hitBuilding", "acorn building"},
               {"ratCatch", "rat catch"},
               {"shatter", "glass shatter"}},
    .back = {.position = {180, 40}, .actsOn = TouchEvent::ENDED},
    .end = {.scoreScreenAfter = 4,
            .picture = "Great Job",
            .sound = {"gameOver", "great job", Volume::Full},
            .burstsFromCentre = true},
};

}  // namespace

AcornScramble::AcornScramble() : GameScene(kRules) {}

// Stops sounds and tweens before it dispatches the restart; the other way round, the two calls
// could cut off what the new round has just begun.
void AcornScramble::Reset() {
    sounds().stopAllSounds();
    tweens().killAll();
    dispatch(HighScore::RESTART_GAME);
}

void AcornScramble::buildField() {
    // emplace destroys a round that is still there before it builds the next.
    round_.emplace(sceneRoot(), slingshot::Clips{assets(), clock()},
                   Callback<>(this, &AcornScramble::EndGame));
    addBackButton();
}

}  // namespace qb
