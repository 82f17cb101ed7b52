#pragma once

#include <string_view>

#include "app/games/GameScene.h"
#include "drive/Route.h"

/// Ways through a round of each game.
namespace qb::Route::Games {

/// In the slingshot game: where to take hold, and where to let go for the bottom pipe.
inline constexpr Point kOnTheTail{310, 510};
inline constexpr Point kForBottomPipe{285, 550};

/// On the name entry.
inline constexpr Point kNameField{683, 450};

struct Game {
    std::string_view scene;
    Point door;

    /// A moment's play, after enough of which the round is over with some points scored.
    void (*play)(Player& player, const GameScene& game);
};

extern const Game kWhack, kSlingshot, kBounce, kMatch;

bool awaitPhase(Player& player, GameScene::Phase phase, double seconds);

/// Each of these starts at the menu, and goes a step further than the one before.
bool toComic(Player& player, const Game& game);
bool toPlay(Player& player, const Game& game);
bool toResult(Player& player, const Game& game);

/// Ends at the table instead when that is full of scores as good.
bool toNameEntry(Player& player, const Game& game);

}  // namespace qb::Route::Games
