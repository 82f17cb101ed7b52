/*
 * Checks the order and timing of scene switches with probe scenes in place of the real ones.
 * Building a probe writes + and its letter to a diary, and disposing of it writes - and the
 * letter, so one string shows what was built and dropped, and in which order. Requests are events
 * that bubble up from a scene, after which the tests let a counted number of frames or seconds
 * pass.
 */
#include "app/AppTest.h"
#include "platform/base/PerRun.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

struct Diary {
    std::string entries;
};

/// A scene that notes its building and disposal, and then kills all it can, as the story does.
template <char Letter>
Ref<Sprite> probe() {
    perRun<Diary>().entries += {'+', Letter};
    auto scene = make<Sprite>();
    scene->add<Sprite>()->addEventListener(Root::DISPOSE, scene.get(), [] {
        perRun<Diary>().entries += {'-', Letter};
        // This strikes in the middle of a switch, so a switch that relied on such tweens or clock
        // entries would stall here.
        tweens().killAll();
        gpuStage().clock().purge();
    });
    return scene;
}

class SceneSwitchTest : public AppTest {
protected:
    void SetUp() override {
        start("desktop", {{SceneId::Menu, {"Menu", probe<'M'>}},
                          {SceneId::GameLobby, {"Lobby", probe<'L'>}},
                          {SceneId::PageManager, {"Story", probe<'S'>}},
                          {SceneId::Video, {"Video", probe<'V'>}},
                          {SceneId::WhackARat, {"Whack", probe<'W'>}}});
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
        // Drops the +M that the first scene wrote.
        diary().clear();
    }

    static std::string& diary() { return perRun<Diary>().entries; }
};

TEST_F(SceneSwitchTest, ASlideKeepsItsTimesThoughEverythingIsKilledMeanwhile) {
    Sprite* menu = player->scene();
    menu->bubble(Root::LOAD_GAMELOBBY);
    EXPECT_FALSE(menu->touchable);
    gpuStage().clock().purge();
    player->frames(11);
    EXPECT_EQ(diary(), "");
    player->frames(1);
    // The lobby is built on the 12th frame, one stage width to the right. It has arrived 60 frames
    // later and takes touches after another 18, which is 90 after the request.
    EXPECT_EQ(player->scene()->x, 1366);

    tweens().killAll();
    player->frames(60);
    EXPECT_EQ(player->scene()->x, 0);
    player->frames(17);
    EXPECT_FALSE(player->scene()->touchable);
    player->frames(1);
    EXPECT_TRUE(player->scene()->touchable);
    EXPECT_EQ(diary(), "+L-M");
}

TEST_F(SceneSwitchTest, AnImmediateSwitchLeavesAShortGap) {
    player->scene()->bubble(Root::LOAD_VIDEO);
    // The old scene goes at once here, and the next is built 12 frames later; a slide builds the
    // new one first.
    EXPECT_EQ(diary(), "-M");
    player->frames(11);
    EXPECT_EQ(player->sceneName(), "");
    player->frames(1);
    EXPECT_TRUE(player->scene()->touchable);
    EXPECT_EQ(diary(), "-M+V");
}

TEST_F(SceneSwitchTest, RequestsDuringASwitchWaitTheirTurn) {
    const int objects = state().objects;
    Sprite* menu = player->scene();
    menu->bubble(Root::LOAD_ROOM, 4);
    menu->bubble(Root::LOAD_ROOM, -1);
    menu->bubble(Root::LOAD_GAMELOBBY);
    player->wait(0.5);
    menu->bubble(Root::LOAD_ROOM, 0);
    menu->bubble(Root::LOAD_STATIC_MENU);
    player->wait(4);
    // Rooms 4 and -1 leave no trace. The lobby slides in, room 0 brings W, and the static menu
    // drops W before M is built.
    EXPECT_EQ(diary(), "+L-M+W-L-W+M");
    EXPECT_EQ(state().objects, objects);
}

TEST_F(SceneSwitchTest, TheCoverStaysUntilTheStoryIsReady) {
    const auto covered = [] { return gpuStage().hitTest({683, 384}) != nullptr; };
    player->scene()->bubble(Root::LOAD_STORY);
    player->wait(5);
    EXPECT_TRUE(state().shows("TransitionScreen"));

    // The probe does not send this itself, so the cover stays up until the test does.
    player->scene()->bubble(Root::SCENE_LOADED);
    player->frames(35);
    EXPECT_TRUE(covered());
    player->frames(1);
    EXPECT_FALSE(covered());
    EXPECT_FALSE(state().shows("TransitionScreen"));
}

}  // namespace
}  // namespace qb
