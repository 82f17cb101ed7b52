/*
 * Checks that finished work is handed back on request, in the order it was started, and only while
 * its owner lives.
 */
#include <future>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Workers.h"

namespace qb {
namespace {

TEST(Workers, CompletionsComeLaterInOrderAndOnlyToLivingOwners) {
    Workers pool;
    Owner owner;
    std::string done;
    const auto note = [&](const char* name) { done += name; };

    std::promise<void> release;
    // Blocks until the promise is kept, so the quick job can finish first but must still be
    // reported second.
    pool.run(
        &owner, [held = release.get_future().share()] { return held.wait(), "slow "; }, note);
    pool.run(
        &owner, [] { return "quick "; }, note);
    {
        const Owner gone;
        pool.run(
            &gone, [] { return "lapsed "; }, note);
    }
    // The inner call is posted during a delivery, so it waits for the next one.
    pool.post(&owner, [&] { pool.post(&owner, [&] { note("next"); }); });

    pool.deliver();
    EXPECT_EQ(done, "");
    release.set_value();
    pool.finish();
    EXPECT_EQ(done, "slow quick ");
    pool.deliver();
    EXPECT_EQ(done, "slow quick next");
}

}  // namespace
}  // namespace qb
