/*
 * Queues images, XML and raw bytes from the assets, the storage folder and memory, then checks
 * what the loader queue reports and in which order. Every callback adds a line to one shared list,
 * so the order can be checked across kinds of item. Nothing is heard until the pool is finished.
 */
#include <gmock/gmock.h>

#include "platform/assets/AssetTree.h"
#include "platform/assets/LoaderQueue.h"
#include "platform/base/Log.h"
#include "platform/base/TempDir.h"
#include "platform/base/Workers.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Storage.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The pictures differ only in width, which is how a test tells which one arrived.
Bytes png(int width) {
    return encodePng(BitmapData(width, 1));
}

struct LoaderQueueTest : testing::Test, Owner {
    void noteImage(const Ref<BitmapData>& image) {
        heard.push_back(image->name + " " + std::to_string(image->width()));
    }
    void noteXml(const Xml& xml) { heard.push_back(xmlText(*xml)); }
    void noteBytes(const Bytes& bytes) { heard.emplace_back(asText(bytes)); }
    void noteError(const std::string& path) { heard.push_back("failed " + path); }
    void noteDone() { heard.emplace_back("done"); }

    TempDir dir;
    AssetTree tree{dir.path() / "assets"};
    Storage files{dir.path() / "storage"};
    Workers pool;
    LogCapture log;
    // Held by pointer so that a test can destroy the queue from inside one of its callbacks.
    std::unique_ptr<LoaderQueue> queue = std::make_unique<LoaderQueue>();
    std::vector<std::string> heard;
};

TEST_F(LoaderQueueTest, LoadsFromEverySourceInOrderByTheNextFrame) {
    putFile(tree.root() / "ui/Back.png", asText(png(1)));
    putFile(tree.root() / "sheet.xml", "<A/>");
    putFile(files.folder() / "Page.png", asText(png(2)));
    putFile(files.folder() / "raw", "bytes");

    queue->addImage(fromAssets("ui/Back.png"), {this, &LoaderQueueTest::noteImage});
    // Without a callback this image leaves no line in the list, but it can still be fetched by
    // name afterwards.
    queue->addImage(fromStorage("Page.png"));
    queue->addImage(fromBytes("held", png(3)), {this, &LoaderQueueTest::noteImage});
    queue->addXml(fromAssets("sheet.xml"), {this, &LoaderQueueTest::noteXml});
    queue->addBytes(fromStorage("raw"), {this, &LoaderQueueTest::noteBytes});
    queue->load({this, &LoaderQueueTest::noteDone});
    EXPECT_THAT(heard, IsEmpty());

    pool.finish();
    // Images are named without folder or extension, and items arrive in the order they were added,
    // whatever their source.
    EXPECT_THAT(heard, ElementsAre("Back 1", "held 3", "<A />\n", "bytes", "done"));
    EXPECT_EQ(queue->getImage("Page")->width(), 2);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LoaderQueueTest, FailedItemsAreReportedAndArriveEmpty) {
    // This file really exists, so the failure of "../assets/outside.png" comes from leaving the
    // storage folder and not from a missing file.
    putFile(tree.root() / "outside.png", asText(png(1)));
    putFile(files.folder() / "cut.png", asText(png(50)).substr(0, 40));
    queue->onError({this, &LoaderQueueTest::noteError});
    queue->addImage(fromStorage("cut.png"), {this, &LoaderQueueTest::noteImage});
    queue->addImage(fromStorage("../assets/outside.png"));
    queue->addXml(fromAssets("absent.xml"), {this, &LoaderQueueTest::noteXml});
    queue->load({this, &LoaderQueueTest::noteDone});
    pool.finish();

    // For each failed item the error comes first, then the item's own callback with an empty
    // value: an image of width 0 or an XML document without text. The load still ends with "done".
    EXPECT_THAT(heard, ElementsAre("failed cut.png", "cut 0", "failed ../assets/outside.png",
                                   "failed absent.xml", "", "done"));
    EXPECT_EQ(log.errors.size(), 3U);
    // The tree records only what was asked of the assets. Failures in storage are just logged.
    EXPECT_THAT(tree.missing(), ElementsAre("absent.xml"));
}

TEST_F(LoaderQueueTest, NothingComesAfterACancelOrOnceTheQueueIsGone) {
    queue->addImage(fromBytes("cancelled", png(1)), {this, &LoaderQueueTest::noteImage});
    queue->load({this, &LoaderQueueTest::noteDone});
    // The cancelled image and its "done" must never be heard, and the queue can be filled again
    // afterwards.
    queue->cancel();

    queue->onError({this, [this] {
                        // The handler goes on using its capture after destroying the queue that
                        // called it, so it must outlive the queue for the length of the call. The
                        // failed item's own callback, the later image and "done" must all stay
                        // away.
                        queue.reset();
                        heard.emplace_back("gone");
                    }});
    queue->addImage(fromStorage("absent.png"), {this, &LoaderQueueTest::noteImage});
    queue->addImage(fromBytes("later", png(1)), {this, &LoaderQueueTest::noteImage});
    queue->load({this, &LoaderQueueTest::noteDone});
    pool.finish();
    EXPECT_THAT(heard, ElementsAre("gone"));
}

}  // namespace
}  // namespace qb
