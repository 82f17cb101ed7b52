/*
 * Checks the table of best scores and the screens that show it. A test fills the table stored
 * under a game's name, puts a HighScore screen on the stage with a score of its choice, and reads
 * the texts back or opens the table again, so no game has to be played. The last test reaches the
 * tables through the lobby instead.
 */
#include "app/games/GameTest.h"
#include "app/ui/HighScore/HighScore.h"
#include "platform/display/GpuStage.h"

namespace qb {
namespace {

using testing::ElementsAre;
using Entry = ScoreTable::Entry;

class HighScoreTest : public GameTest {
protected:
    void SetUp() override { launch(); }

    // Each score goes to the place of its index, so the list must be in falling order and hold no
    // more than the table's five places.
    static void fill(const std::string& game, std::initializer_list<int> scores) {
        ScoreTable table(game);
        int index = 0;
        for (const int score : scores) table.insert(index++, {score, "Old"});
        table.save();
    }

    void showResult(int score) {
        // Two screens at once would both add their texts to rows.
        if (screen) screen->destroy();
        screen = gpuStage().add<HighScore>("GoneNuts", score);
        player->wait(1.2);
    }

    /// Names and scores from the top, without the empty names.
    std::vector<std::string> rows() const {
        std::vector<std::string> found;
        for (const auto& text : state().texts) {
            if (!text.text.empty()) found.push_back(text.text);
        }
        return found;
    }

    Weak<HighScore> screen;
};

TEST_F(HighScoreTest, AScoreEntersBelowItsEqualsOrNotAtAll) {
    EXPECT_EQ(ScoreTable("GoneNuts").placeFor(0), std::nullopt);
    EXPECT_EQ(ScoreTable("GoneNuts").placeFor(1), 0);

    fill("GoneNuts", {10, 8, 8, 5, 3});
    const ScoreTable table("GoneNuts");
    // 8 goes below both 8s, to place 3, and 4 pushes the 3 out. Another 3 would come sixth, so it
    // gets no place.
    const std::vector<std::pair<int, std::optional<int>>> cases{
        {11, 0}, {10, 1}, {8, 3}, {4, 4}, {3, {}}};
    for (const auto& [score, place] : cases) EXPECT_EQ(table.placeFor(score), place) << score;
}

TEST_F(HighScoreTest, DamagedSlotsReadAsEmpty) {
    PersistentObject& stored = PersistentObject::open("GoneNuts");
    stored.set("highScore1", 9);
    // A score that is not a number empties the whole slot, its name included, while a score
    // without a name is kept.
    stored.set("highScore2", "many");
    stored.set("name2", "Lost");
    EXPECT_THAT(ScoreTable("GoneNuts").entries(),
                ElementsAre(Entry{9, ""}, Entry{}, Entry{}, Entry{}, Entry{}));
}

TEST_F(HighScoreTest, ANewEntryIsNamedMarkedAndFoundAgain) {
    fill("GoneNuts", {10, 8, 8, 5, 3});
    showResult(8);
    EXPECT_TRUE(state().says("8"));
    EXPECT_GT(state().image("Highscore_Text")->centre.y, 0);

    tapImage("Next_BTN");
    EXPECT_FALSE(state().shows("Big_Next"));
    tapImage("Name_Prompt");
    // Of the 15 characters 12 are kept, the first as a capital and the rest small, accented ones
    // too. The table shows the name in capitals.
    player->type("éMILE zoË ÅbXYZ");
    player->keyEnter();
    EXPECT_THAT(rows(), ElementsAre("Émile zoë åb"));
    tapImage("Big_Next");
    EXPECT_THAT(rows(),
                ElementsAre("OLD", "10", "OLD", "8", "OLD", "8", "ÉMILE ZOË ÅB", "8", "OLD", "5"));
    const double markerHeight = Root::assets().getTexture("selected").height();
    EXPECT_EQ(state().image("selected")->centre.y, 430 + markerHeight / 2);

    launch();
    EXPECT_EQ(ScoreTable("GoneNuts").entries()[3], (Entry{8, "Émile zoë åb"}));
    showResult(20);
    tapImage("Next_BTN");
    EXPECT_THAT(rows(), ElementsAre("Émile zoë åb"));
    EXPECT_TRUE(state().shows("Big_Next"));
}

TEST_F(HighScoreTest, ANameInAnotherAlphabetIsNotShownAsQuestionMarks) {
    const auto tableWith = [&](const char* name) {
        // Without this the second 1 would go below the first, and the pixels compared below would
        // show the same name twice.
        PersistentObject::open("GoneNuts").set("highScore1", 0);
        showResult(1);
        enterName(name);
        return player->screenshot();
    };
    // Both names have four letters, so they would look alike if unknown letters became question
    // marks.
    const auto first = tableWith("Саша");
    const auto second = tableWith("Юрий");
    int differing = 0;
    for (int x = 360; x < 560; ++x) differing += first.getPixel(x, 225) != second.getPixel(x, 225);
    EXPECT_GT(differing, 20);
}

TEST_F(HighScoreTest, AWipedNameIsNotAccepted) {
    showResult(1);
    enterName("Al");
    showResult(2);
    tapImage("Next_BTN");
    player->tap({683, 450});
    // The field opens with the last name used, so two backspaces empty it.
    player->keyBackspace();
    player->keyBackspace();
    tapImage("Big_Next");
    EXPECT_TRUE(state().shows("Name_Prompt"));
    EXPECT_FALSE(state().shows("Big_Next"));
    EXPECT_EQ(ScoreTable("GoneNuts").entries()[0], (Entry{1, "Al"}));
}

TEST_F(HighScoreTest, WithoutAnEntryNextLeadsToTheUncoveredTable) {
    showResult(0);
    EXPECT_GT(state().image("Nuttastic_Text")->centre.y, 0);
    tapImage("Next_BTN");
    EXPECT_THAT(rows(), ElementsAre("0", "0", "0", "0", "0"));
    for (const char* gone : {"Score_BG", "Home_BTN", "Next_BTN", "selected"}) {
        EXPECT_FALSE(state().shows(gone)) << gone;
    }
    EXPECT_TRUE(state().shows("Retry_BTN"));
}

TEST_F(HighScoreTest, TheLobbyShowsEachGamesTableUnderItsTab) {
    fill("AcornScramble", {11});
    fill("WhackARat", {22});
    fill("SquirrelBounce", {33});
    fill("GoneNuts", {44});
    enterLobby();
    tapImage("Score_Icon");
    EXPECT_EQ(rows()[1], "11");
    EXPECT_FALSE(state().shows("Retry_BTN"));

    // The first tab is open already, so each tap in this order changes the table. tab % 4 + 1 is
    // the tab that was open just before: 1 for 4, then 4 for 3.
    for (const int tab : {4, 3, 2, 1}) {
        player->tap({150.0 + 213 * tab, 145});
        EXPECT_EQ(rows()[1], std::to_string(11 * tab));
        EXPECT_TRUE(state().shows("BTNover_" + std::to_string(tab)));
        EXPECT_FALSE(state().shows("BTNover_" + std::to_string(tab % 4 + 1)));
    }
    tapImage("Back_BTN");
    player->wait(2);
    EXPECT_FALSE(state().shows("HighScore_BG"));
    EXPECT_EQ(state().scene, "GameLobby");
}

}  // namespace
}  // namespace qb
