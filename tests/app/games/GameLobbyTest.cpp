/*
 * Checks that the game lobby takes only the first game tapped, speaks its title and opens it, even
 * if Back is pressed meanwhile.
 */
#include "app/games/GameTest.h"

namespace qb {
namespace {

using testing::ElementsAre;

using GameLobbyTest = GameTest;

TEST_F(GameLobbyTest, OnlyTheFirstChoiceIsSpokenAndOpened) {
    enterLobby();
    EXPECT_THAT(state().sounds, testing::Contains("Menu"));
    player->wait(2);

    tapImage("WhackaRat");
    tapImage("GoneNuts");
    EXPECT_THAT(state().sounds, ElementsAre("WHACK_RAT_TITLE"));
    player->wait(6);
    EXPECT_EQ(state().scene, "WhackARat");
    EXPECT_THAT(state().sounds, ElementsAre("Intro_01"));
}

TEST_F(GameLobbyTest, BackLeadsToTheMenuButDoesNotCancelAChosenGame) {
    enterLobby();
    tapImage("Back_01");
    ASSERT_TRUE(Route::enter(*player, Route::kGames, "GameLobby"));

    tapImage("WhackaRat");
    tapImage("Back_01");
    // Back still shows the menu first; the game chosen earlier then replaces it, and the menu's
    // sound must be gone.
    ASSERT_TRUE(player->waitUntil([&] { return player->sceneName() == "Menu"; }));
    ASSERT_TRUE(Route::awaitScene(*player, "WhackARat"));
    EXPECT_FALSE(state().plays("Menu"));
}

}  // namespace
}  // namespace qb
