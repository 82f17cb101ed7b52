/*
 * Plays at random on the colouring page with six fixed seeds and checks after a burst that nothing
 * is left as if a finger still held it: the bar is at its place, and no trash, stamp or size
 * preview is on show.
 */
#include "ColoringBookTest.h"

namespace qb {
namespace {

using ColoringRandomPlay = ColoringBookTest;

TEST_F(ColoringRandomPlay, NothingStaysHeldOnceAllFingersHaveLifted) {
    int checked = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        options.runtime.seed = seed;
        options.app.tutorialDue = seed % 3 == 0;
        openBook();
        for (int burst = 0; burst < 20; ++burst) {
            player->monkey(3);
            player->wait(1.1);
            // Random touches may leave the page, which ends the round early. The count at the end
            // makes sure that enough bursts were checked.
            if (player->sceneName() != "ColoringBook") break;

            const State now = state();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", burst " << burst);
            EXPECT_NEAR(now.text("Home")->centre.y, 725, 1);
            EXPECT_FALSE(now.shows("CB_GARBAGE_BTN"));
            EXPECT_FALSE(std::ranges::any_of(now.images, [](const auto& image) {
                return image.name.starts_with("CB_Swatch") ||
                       image.name.starts_with("Scaler_Scroller_Preview");
            }));
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace qb
