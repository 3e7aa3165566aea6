// A few short runs of the random child, on seeds whose taps had two voices speak at once when
// voices did not wait their turn: a picture word under a letter's end praise (en, pt), a letter's
// name or a picture word over an encouragement or over "guess the picture" (es, ru).
#include <gtest/gtest.h>

#include "tests/support/random_child.h"

namespace {

constexpr long kFrames = 3000;

class RandomChild : public testing::TestWithParam<unsigned> {};

TEST_P(RandomChild, NeverHearsTwoVoicesAtOnceNorLosesItsProgress) {
  random_child::Findings found;
  random_child::playOneChild(GetParam(), kFrames, found);
  EXPECT_EQ(found.overlapFrames, 0) << [&] {
    std::string pairs;
    for (const auto& p : found.overlapping) pairs += p + "; ";
    return pairs;
  }();
  EXPECT_EQ(found.cleared, 0);
  EXPECT_EQ(found.enteredUngated, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChild, testing::Values(2u, 3u, 4u, 6u),
                         [](const testing::TestParamInfo<unsigned>& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
