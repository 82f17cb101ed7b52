/*
 * Drives the player from the menu through a round of a game: comic, play, result and name entry.
 * Each route calls the one before it and stops at the first step that fails. In toResult the
 * game's own play function is called over and over until the round ends. These functions have to
 * let time pass themselves, since that loop does not wait.
 */
#include "drive/GameRoute.h"

#include "drive/Juggler.h"
#include "drive/NutPlay.h"
#include "platform/base/FrameClock.h"

namespace qb::Route::Games {
namespace {

using Phase = GameScene::Phase;

constexpr int kLongestRound = 600 * kFrameRate;

// Rats are tapped only until there is a score; after that the round is left to run on.
void whack(Player& player, const GameScene& game) {
    player.wait(0.3);
    if (game.score() > 0) return;
    for (const auto& [name, centre] : player.state().images) {
        if (name.starts_with("WAR_RAT")) player.tap(centre);
    }
}

// A mere tap shoots from the seat, which hits nothing.
void shoot(Player& player, const GameScene& game) {
    player.wait(1);
    // Once there is a score, the drag ends where it began and the shot goes off from the seat.
    player.drag(kOnTheTail, game.score() > 0 ? kOnTheTail : kForBottomPipe, 0.1);
}

void juggle(Player& player, const GameScene& game) {
    if (game.score() > 0) return player.wait(1);
    // The finger keeps the nuts up until the first points, for 60 seconds at most.
    Juggler(player).playUntil([&] { return game.score() > 0 || game.phase() != Phase::Playing; },
                              60);
}

void match(Player& player, const GameScene& /*game*/) {
    const auto grid = NutPlay::restingGrid(player.state());
    // No swap is made while nuts are still moving, since there is no grid then.
    if (const auto move = grid ? grid->hint() : std::nullopt) NutPlay::swap(player, *move);
    player.wait(0.5);
}

}  // namespace

const Game kWhack{"WhackARat", kWhackARat, whack};
const Game kSlingshot{"AcornScramble", kAcornScramble, shoot};
const Game kBounce{"SquirrelBounce", kSquirrelBounce, juggle};
const Game kMatch{"SceneNutBoard", kGoneNuts, match};

bool awaitPhase(Player& player, Phase phase, double seconds) {
    return player.waitUntil(
        [&] {
            // The scene is fetched anew at each check, as it may change during the wait; one that
            // is no GameScene counts as not there yet.
            const auto* game = dynamic_cast<GameScene*>(player.scene());
            return game && game->phase() == phase;
        },
        seconds);
}

bool toComic(Player& player, const Game& game) {
    return enterGame(player, game.door, game.scene) && awaitImage(player, "Play");
}

bool toPlay(Player& player, const Game& game) {
    return toComic(player, game) && tapImage(player, "Play") &&
           awaitPhase(player, Phase::Playing, 20);
}

bool toResult(Player& player, const Game& game) {
    if (!toPlay(player, game)) return false;
    const auto& scene = dynamic_cast<GameScene&>(*player.scene());
    const auto giveUp = FrameClock::current().frames() + kLongestRound;
    while (scene.phase() == Phase::Playing && FrameClock::current().frames() < giveUp) {
        game.play(player, scene);
    }
    // A round that was given up is still in Playing, so it fails here unless it ends within the
    // wait.
    if (!awaitPhase(player, Phase::ScoreScreen, 20)) return false;
    player.wait(1.2);  // the buttons bounce in
    return true;
}

bool toNameEntry(Player& player, const Game& game) {
    if (!toResult(player, game) || !tapImage(player, "Next_BTN")) return false;
    const State now = player.state();
    // The score table is accepted in place of the name entry only if no "0" is left on it.
    return now.shows("EnterName_BG") || (now.shows("HighScore_BG") && !now.says("0"));
}

}  // namespace qb::Route::Games
