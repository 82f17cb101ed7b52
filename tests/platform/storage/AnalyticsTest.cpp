/*
 * Checks the analytics file as text, after driving the recorder with a hand-moved clock and a
 * temporary folder. Events reach the file only once a session has started, each as a line of its
 * own that begins with the time. The tests also hold the file to its largest size and look at what
 * remains when the disk is full.
 */
#include <gmock/gmock.h>

#include "platform/base/FrameClock.h"
#include "platform/base/Log.h"
#include "platform/base/TempDir.h"
#include "platform/storage/Analytics.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/Storage.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct AnalyticsTest : testing::Test {
    std::string recorded() const { return contentOf(dir.path() / Analytics::kFileName); }

    // The order of the members matters: files is built from dir, so dir has to come first, and it
    // is then destroyed after files.
    TempDir dir;
    Storage files{dir.path()};
    FrameClock clock;
    LogCapture log;
    Analytics analytics{{.applicationKey = "THEKEY", .appVersion = "1.2", .logging = true}};
};

TEST_F(AnalyticsTest, RecordsTheSessionAndTimesEvents) {
    analytics.setUserId("early");
    analytics.startSession();
    clock.advance(600);
    analytics.startTimedEvent("video");
    clock.advance(90);
    analytics.stopTimedEvent("video");
    clock.advance(90);
    // The event has already stopped, so this must write nothing; otherwise the last line would not
    // be the one with 90 frames, or 1500 ms.
    analytics.stopTimedEvent("video");

    EXPECT_THAT(recorded(), HasSubstr("version=1.2"));
    EXPECT_THAT(recorded(), EndsWith(" stop video ms=1500\n"));
    EXPECT_THAT(recorded(), Not(HasSubstr("THEKEY")));
    EXPECT_THAT(recorded(), Not(HasSubstr("early")));
    // One each for the session, the start and the first stop.
    EXPECT_EQ(log.traces.size(), 3U);
}

TEST_F(AnalyticsTest, DropsTheOldestWholeLinesWhenFull) {
    analytics.startSession();
    for (int i = 0; i < 200; ++i) {
        analytics.setUserId(std::string(1000, 'x') + std::to_string(i));
        // Checked after every line, as the file may not pass the limit even for a moment between
        // two calls.
        ASSERT_LE(recorded().size(), Analytics::kLargestFile);
    }
    // A time of 20 characters up to its Z and then " user x" make 27, so the file must begin with
    // a whole line and not with the rest of a cut one.
    EXPECT_THAT(recorded().substr(0, 27), EndsWith("Z user x"));
    EXPECT_THAT(recorded(), HasSubstr("x180\n"));
    EXPECT_THAT(recorded(), EndsWith("x199\n"));
}

TEST_F(AnalyticsTest, AFullDiskLeavesNoHalfLineAndIsLoggedOnce) {
    analytics.startSession();
    const std::string before = recorded();
    {
        // Leaves room for 5 more bytes, so a line can begin but not end; the part that fitted has
        // to be taken away again. Both calls fail, yet only one error is logged.
        const FullDisk full(before.size() + 5);
        analytics.startTimedEvent("video");
        analytics.stopTimedEvent("video");
    }
    EXPECT_EQ(recorded(), before);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(DeviceId, IsStableAndDependsOnTheSalt) {
    EXPECT_EQ(anonymousDeviceId("salt"), anonymousDeviceId("salt"));
    EXPECT_NE(anonymousDeviceId("salt"), anonymousDeviceId("pepper"));
}

}  // namespace
}  // namespace qb
