/*
 * Checks that added pictures end up as separate, readable image files and that a failed add leaves
 * nothing behind. Every add goes through a new PhotoLibrary, so that file names cannot rest on a
 * counter held in memory.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/base/TempDir.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/PhotoLibrary.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

TEST(PhotoLibrary, EveryPictureGetsAFileOfItsOwnAcrossLaunches) {
    const TempDir dir;
    const auto folder = dir.path() / "photos";
    const std::vector<Rgb> colors{0xFF0000, 0x00FF00, 0x0000FF};
    for (const Rgb color : colors) PhotoLibrary(folder).add(BitmapData(3, 2, false, color));

    std::vector<Rgb> found;
    for (const std::string& name : namesIn(folder)) {
        const auto picture = decodeImage(asBytes(contentOf(folder / name)));
        ASSERT_TRUE(picture) << name;
        // The last pixel of the 3 x 2 picture, so the whole of it has to be decoded.
        found.push_back(picture->getPixel(2, 1));
    }
    // Compares the order too, so the files must be listed in the order in which they were added.
    EXPECT_EQ(found, colors);
}

TEST(PhotoLibrary, AFailureLogsOneLineAndLeavesNoFile) {
    const TempDir dir;
    LogCapture log;
    EXPECT_FALSE((FullDisk(), PhotoLibrary(dir.path()).add(BitmapData(3, 2))));
    // Fails for another reason than the full disk: an empty bitmap has no pixels to store.
    EXPECT_FALSE(PhotoLibrary(dir.path()).add(BitmapData()));
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_THAT(namesIn(dir.path()), testing::IsEmpty());
}

}  // namespace
}  // namespace qb
