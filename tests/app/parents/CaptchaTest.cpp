/*
 * Checks the question for a year of birth that stands before the parents' page: which answers
 * pass, how typing is filtered, and how the box behaves with the keyboard, with touches outside it
 * and when the app goes away. The rule itself is tested directly through Captcha::passes, the rest
 * through a launched app with simulated taps and keys.
 */
#include "app/parents/ParentsTest.h"
#include "platform/text/Keyboard.h"

namespace qb {
namespace {

using CaptchaTest = ParentsTest;

TEST_F(CaptchaTest, OnlyAGrownUpsYearPasses) {
    const struct {
        const char* typed;
        int year;
        // In 2030 the ages 18 to 109 pass, 17 and 110 do not. The year must also lie after 1900:
        // 1900 fails in 2000, although an age of 100 is within the range.
        bool passes;
    } cases[] = {{"2012", 2030, true},  {"2013", 2030, false}, {"1921", 2030, true},
                 {"1920", 2030, false}, {"1901", 2000, true},  {"1900", 2000, false},
                 {"", 2030, false},     {"80", 2030, false},   {"9999", 2030, false},
                 {"1980x", 2030, false}};
    for (const auto& [typed, year, passes] : cases) {
        EXPECT_EQ(Captcha::passes(typed, year), passes) << typed << " in " << year;
    }
}

TEST_F(CaptchaTest, FailingOrClosingReturnsToTheMenuAndPassingIsNotRemembered) {
    for (const char* device : {"android", "ipad"}) {
        SCOPED_TRACE(device);
        launch(device);
        player->tap(Route::kParents);
        failGate();
        expectTheMenu();

        player->tap(Route::kParents);
        focusGate();
        // A good answer is typed but the box is closed without confirming it, which must not count
        // as passing and must also release the keyboard.
        player->type(yearAged(40));
        closeGate();
        EXPECT_FALSE(keyboard().wantsText());
        expectTheMenu();

        openParentsPage();
        player->tap(kPageClose);
        player->tap(Route::kParents);
        // The gate was passed a moment ago, yet it asks again, and an empty answer leads back to
        // the menu.
        answerGate("");
        expectTheMenu();
    }
}

TEST_F(CaptchaTest, TheInputTakesFourDigitsAndTypingAfterANewTapReplacesThem) {
    launch();
    player->tap(Route::kParents);
    focusGate();
    // The letter and the dash are dropped, and so is the 5, because four digits are already there.
    for (const char* key : {"1", "a", "9", "-", "8", "4", "5"}) {
        player->type(key);
        player->wait(0.1);
    }
    EXPECT_TRUE(state().says("1984"));

    // A tap beside the box ends the input. After focusing again, the first key replaces the old
    // year instead of being refused as a fifth digit.
    player->tap({20, 20});
    focusGate();
    player->wait(0.1);
    player->type("2");
    EXPECT_TRUE(state().says("2"));
}

TEST_F(CaptchaTest, OnlyOnAndroidTheBoxMakesRoomForTheKeyboard) {
    for (const auto& [device, rise] : {std::pair{"android", 200}, {"ipad", 0}}) {
        launch(device);
        player->tap(Route::kParents);
        // The box's own origin is converted to the screen, so its change in height shows how far
        // the whole box has moved.
        const double top = onGate({}).y;
        focusGate();
        EXPECT_NEAR(onGate({}).y, top - rise, 0.01) << device;
        player->tap({200, 740});
        EXPECT_NEAR(onGate({}).y, top, 0.01) << device;
    }
}

TEST_F(CaptchaTest, NothingBeneathItTakesTouchesEvenAfterTheBackground) {
    launch("android");
    player->tap(Route::kParents);
    player->background();
    player->foreground();
    // The points belong to the menu below. After the return from the background the gate must
    // still swallow these taps, and it must still accept an answer afterwards.
    for (const Point button : {Route::kOptions, Route::kParents, Point{690, 100}})
        player->tap(button);
    player->wait(1);
    EXPECT_EQ(player->sceneName(), "Menu");
    EXPECT_FALSE(state().shows("Quillbury_Audio"));

    passGate();
    EXPECT_FALSE(state().gpuRunning);
    player->tap(kPageClose);
    expectTheMenu();
}

}  // namespace
}  // namespace qb
