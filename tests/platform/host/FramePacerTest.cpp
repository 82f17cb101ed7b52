/*
 * Feeds FramePacer clock readings in seconds and checks that ten seconds give 600 frames at each
 * display rate tried, while a five-second stall splits its 300 frames into a bounded number due
 * and the rest skipped.
 */
#include <gtest/gtest.h>

#include "platform/host/FramePacer.h"

namespace qb {
namespace {

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {24, 60, 75, 120, 144}) {
        FramePacer pacer;
        std::int64_t frames = 0;
        for (int i = 1; i <= hertz * 10; ++i) frames += pacer.take(1.0 * i / hertz).frames;
        EXPECT_EQ(frames, 600) << hertz;
    }
}

TEST(FramePacer, AStallIsNotCaughtUpWithoutBound) {
    FramePacer pacer;
    const auto due = pacer.take(5);
    EXPECT_EQ(due.frames, FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(due.frames + due.skipped, 300);
    // The skipped frames are not owed later: the same reading again yields none.
    EXPECT_EQ(pacer.take(5).frames, 0);
}

}  // namespace
}  // namespace qb
