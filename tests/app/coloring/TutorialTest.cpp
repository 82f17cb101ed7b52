/*
 * Plays the guided tour of the colouring page from the offer to its end, and checks what happens
 * when it is closed early or the offer fades. The recordings mark the progress: the tour asks for
 * one touch, ignores a wrong one, and answers the right one with the next recording. The fixture
 * only sets the option, which has to be in place before a test opens the book.
 */
#include <array>

#include "ColoringBookTest.h"
#include "app/Pellmark.h"

namespace qb {
namespace {

using namespace Route::Coloring;

class ColoringTutorial : public ColoringBookTest {
protected:
    void SetUp() override { options.app.tutorialDue = true; }

    bool hears(std::string_view recording) {
        return player->waitUntil([&] { return state().plays(recording); });
    }

    // Gives the place of the first guide image on show, or nothing when there is none, which is
    // how a test sees that the tour is over.
    std::optional<Point> guide() const {
        for (const auto& image : state().images) {
            if (image.name.starts_with("Pimlo_")) return image.centre;
        }
        return std::nullopt;
    }
};

TEST_F(ColoringTutorial, LeadsFromHelpMeToItsEndAndTakesOnlyTheTouchItAsksFor) {
    openBook();
    player->down(1, kHelp);
    player->up(1);
    EXPECT_TRUE(state().says("Close help"));
    // Pins the start to one frame: silence after 48, the welcome after one more.
    player->frames(48);
    EXPECT_FALSE(state().plays("01_Welcome"));
    player->frames(1);
    EXPECT_TRUE(state().plays("01_Welcome"));
    player->frames(162);  // three hops
    EXPECT_EQ(guide(), (Point{450, 450}));
    EXPECT_TRUE(state().shows("Pimlo_57"));

    // These taps come too early and must be lost. Had Home been taken, the book would be gone and
    // the next recordings with it.
    for (const Point early : {kBucket, kHome, kZoom, kSky}) player->tap(early);
    ASSERT_TRUE(hears("02_Paint_Here"));
    ASSERT_TRUE(hears("03_Choose_Bucket"));
    EXPECT_EQ(guide(), (Point{1050, 450}));

    struct Step {
        Point wrong;
        Point right;
        const char* answer;
    };
    // A row holds a touch to ignore, the touch asked for, and the recording that answers it. In
    // the third row the wrong touch, (-5, -5), lies off the page.
    const auto steps = std::to_array<Step>({{kCrayon, kBucket, "04_Choose_Color"},
                                            {kSky, {840, 690}, "05_Try_It"},
                                            {{-5, -5}, kSky, "10_Different_Brushes"},
                                            {kPages, kPaint, "09_Try_This_Tool"},
                                            {kBucket, kCrayon, "11_Pick_Color"},
                                            {kPaint, {900, 720}, "09_Use_Your_Finger"}});
    for (const auto& [wrong, right, answer] : steps) {
        press(wrong);
        EXPECT_FALSE(state().plays(answer));
        player->tap(right);
        player->frames(2);
        EXPECT_TRUE(state().plays(answer)) << answer;
        EXPECT_EQ(std::ranges::count_if(state().sounds, [](auto& s) { return isdigit(s[0]); }), 1)
            << "one voice at a time";
    }
    EXPECT_EQ(colorAt(kSky), Drawing_Colors[12]);

    stroke(kCrown, kCrown + Point{80, 0});
    player->wait(5);
    EXPECT_FALSE(state().plays("13_Ready")) << "it waits for a stroke that ends after five seconds";
    EXPECT_EQ(guide(), (Point{200, 400}));
    stroke(kCrown + Point{80, 0}, kCrown);
    EXPECT_TRUE(state().plays("13_Ready"));
    ASSERT_TRUE(player->waitUntil([&] { return !guide(); }));
    EXPECT_TRUE(Pellmark::Tutorial_Completed);
    EXPECT_TRUE(state().shows("Scaler_Bar"));
    EXPECT_NE(savedPaint().getPixel(kCrown.x + 40, kCrown.y), kWhite);

    press(kHome);
    EXPECT_EQ(player->sceneName(), "Menu");
}

TEST_F(ColoringTutorial, CloseHelpEndsItAtOnceAndForTheRestOfTheRun) {
    openBook();
    player->tap(kHelp);
    ASSERT_TRUE(hears("01_Welcome"));
    player->tap(kHelp);
    EXPECT_THAT(state().sounds, testing::IsEmpty());
    player->wait(5);
    EXPECT_THAT(state().sounds, testing::IsEmpty());
    EXPECT_FALSE(guide());
    EXPECT_FALSE(state().says("Close help"));

    press(kHome);
    ASSERT_TRUE(open(*player));
    EXPECT_FALSE(state().says("Help me"));
}

TEST_F(ColoringTutorial, HelpMeClosesTheQuestionThatItWouldLeaveUnanswerable) {
    openBook();
    toggleMenu();
    press(kClear);
    ASSERT_TRUE(state().says("Yes"));
    // The tour takes only the touch it asks for, so Yes and No could not be pressed if the
    // question stayed open.
    press(kHelp);
    EXPECT_FALSE(state().says("Yes"));
}

TEST_F(ColoringTutorial, OnceTheOfferHasFadedOrWhenItIsNotDueAPressThereGoesToThePage) {
    for (const bool due : {true, false}) {
        options.app.tutorialDue = due;
        // The path goes one folder deeper each round, to fresh and then fresh/fresh, so the fill
        // saved in the first round is not on the page in the second.
        options.runtime.storage /= "fresh";
        openBook();
        // The offer is still up after nine seconds and gone after ten, when the fill must reach
        // the page beneath it.
        player->wait(9);
        EXPECT_EQ(state().says("Help me"), due);
        player->wait(1);
        fill(kHelp);
        EXPECT_EQ(colorAt(kHelp), kRed);
    }
}

}  // namespace
}  // namespace qb
