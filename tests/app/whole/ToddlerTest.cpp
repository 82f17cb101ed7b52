/*
 * Lets a Toddler play for a few seconds in each known place, one test per place, and fails with
 * the error it reports.
 */
#include <gtest/gtest.h>

#include "drive/Toddler.h"

namespace qb {
namespace {

constexpr int kSeconds = 8;

class ToddlerTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ToddlerTest, LeavesAWayToTheMenu) {
    const Place& place = places()[GetParam()];

    // The devices take turns.
    std::size_t turn = GetParam();
    while (!place.existsOn(devices()[turn % devices().size()])) ++turn;
    // Each place must exist on at least one device, or the search above would not end.
    const Device& device = devices()[turn % devices().size()];

    const Status played = Toddler(place, device, GetParam()).play(kSeconds);
    EXPECT_TRUE(played) << device.name << ": " << played.error();
}

INSTANTIATE_TEST_SUITE_P(, ToddlerTest, testing::Range<std::size_t>(0, places().size()),
                         [](const auto& info) { return places()[info.param].name; });

}  // namespace
}  // namespace qb
