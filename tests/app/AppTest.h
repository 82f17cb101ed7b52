#pragma once

#include <memory>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/Player.h"
#include "drive/Route.h"
#include "platform/assets/AssetTree.h"

namespace qb {

/// Plays the real app. Its storage and photo folders last from one launch to the next.
class AppTest : public testing::Test {
protected:
    AppTest() {
        options.runtime.storage = folder.path() / "storage";
        options.runtime.photos = folder.path() / "photos";
    }

    void TearDown() override { quit(); }

    /// Quits the app if it runs, starts it with `options`, and waits for the menu.
    void launch(std::string_view device = "desktop") {
        start(device);
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
    }

    /// The same without running a frame.
    void start(std::string_view device = "desktop", SceneTable scenes = allScenes()) {
        quit();
        options.runtime.device = *findDevice(device);
        player = std::make_unique<Player>(options, std::move(scenes));
    }

    void quit() {
        if (player && !missingAssetsExpected) {
            EXPECT_THAT(assetTree().missing(), testing::IsEmpty());
        }
        player.reset();
    }

    State state() const { return player->state(); }

    /// Taps the middle of the frontmost picture of that name.
    void tapImage(std::string_view name) {
        const State now = state();
        ASSERT_TRUE(now.shows(name)) << name << " is not on the screen";
        player->tap(now.image(name)->centre);
    }

    /// The colour of the screen at a point in design units.
    Rgb colorAt(Point where) const {
        const Point pixel = player->toScreen(where);
        return player->screenshot().getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    /// A file of the asset tree for the test to spoil. Later launches use a tree of links in which
    /// it is a real copy.
    std::filesystem::path ownAsset(std::string_view path) {
        namespace fs = std::filesystem;
        const fs::path tree = options.runtime.assets = folder.path() / "assets";
        if (!fs::exists(tree)) {
            for (const auto& entry : fs::recursive_directory_iterator(defaultAssetFolder())) {
                const fs::path link = tree / entry.path().lexically_relative(defaultAssetFolder());
                fs::create_directories(link.parent_path());
                if (!entry.is_directory()) fs::create_symlink(entry.path(), link);
            }
        }
        fs::remove(tree / path);
        fs::copy_file(defaultAssetFolder() / path, tree / path);
        return tree / path;
    }

    TempDir folder;
    Options options;
    std::unique_ptr<Player> player;
    bool missingAssetsExpected = false;
};

}  // namespace qb
