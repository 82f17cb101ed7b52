/*
 * Tours the app twice on each device and compares what the log and the storage folder say. The
 * first tour, on a working disk, must show every scene but one without an error, and its files
 * become the baseline. The second runs on a full disk and must leave those files as they were
 * while logging an error for each.
 */
#include <algorithm>

#include "app/AppTest.h"
#include "drive/Places.h"
#include "platform/base/Log.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TourTest : public AppTest {
protected:
    void goOnTour() {
        const Status toured = tour(*player);
        EXPECT_TRUE(toured) << toured.error() << " at " << state().json();
    }

    std::vector<std::string> scenesNeverShown() const {
        std::vector<std::string> names;
        for (const auto& [id, scene] : allScenes()) {
            const std::string name(scene.name);
            // Relies on the exact wording of the app's trace; if that changes, every scene counts
            // as never shown.
            if (std::ranges::count(log.traces, "Showing " + name) == 0) names.push_back(name);
        }
        return names;
    }

    LogCapture log;
};

struct Tourist {
    std::string_view device;
    std::string_view otherBook;
};

class TourOnDevice : public TourTest, public testing::WithParamInterface<Tourist> {};

// The first tour also leaves the files that the second must not harm.
TEST_P(TourOnDevice, SeesEverySceneAndThenAgainOnAFullDisk) {
    const auto [device, otherBook] = GetParam();
    start(device);
    goOnTour();
    quit();
    // Exactly one scene may be missing: the colouring book that this kind of device does not use.
    EXPECT_THAT(scenesNeverShown(), testing::ElementsAre(otherBook));
    EXPECT_THAT(log.errors, IsEmpty());

    const auto before = filesUnder(options.runtime.storage);
    {
        // Stays in force to the end of the block, so it covers the launch, the tour and the saves
        // on quitting.
        const FullDisk full;
        launch(device);
        player->tap(Route::kOptions);
        // The first tour may have moved the slider, so its place is read from the state.
        player->drag(state().image("Options_Slider")->centre, {600, 400}, 0.1);
        tapImage("Dialog_Button_Normal_s");
        goOnTour();
        quit();
    }
    // Names and contents both count: a file cut short, lost or added fails here.
    EXPECT_TRUE(filesUnder(options.runtime.storage) == before);
    for (const char* file : {"QuillburySave.save", "Page_1.png", "Sticker_1.xml", "WhackARat.save",
                             "AcornScramble.save", "SquirrelBounce.save", "GoneNuts.save"}) {
        EXPECT_TRUE(before.contains(file)) << file;
        EXPECT_THAT(log.errors, Contains(HasSubstr(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(, TourOnDevice,
                         testing::Values(Tourist{"ipad", "Coloring_OldSchool"},
                                         Tourist{"android-old", "ColoringBook"}),
                         [](const auto& info) { return info.index == 0 ? "Fast" : "Slow"; });

}  // namespace
}  // namespace qb
