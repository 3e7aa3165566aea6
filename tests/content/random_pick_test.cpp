// Random integers avoiding some values.
#include "content/random_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Each set-based test draws 2000 times, keeps the distinct results and compares them with the
// complete expected set, so both a forbidden value and one that is never reached fail. The picks
// are random, but with nine candidates the chance of missing one in 2000 even draws is negligible.
// The other tests cover an exhausted range and repeatability between two games.
template <class Draw>
std::set<int> drawn(Draw draw) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(draw());
  return seen;
}

TEST(RandomPick, AvoidsTheExcludedValuesAndReachesAllOthers) {
  TestGame t;
  EXPECT_EQ(drawn([&] { return content::irandom_ex(t.game(), 9, 4); }), (std::set<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
  EXPECT_EQ(drawn([&] { return content::irandom_ex(t.game(), 3, 0, 3); }), (std::set<int>{1, 2}));
  EXPECT_EQ(drawn([&] { return content::irandom_ex(t.game(), 2); }), (std::set<int>{0, 1, 2}));
  // 7 and -1 lie outside 0..4, so they take nothing away from the five candidates.
  EXPECT_EQ(drawn([&] { return content::irandom_ex(t.game(), 4, 7, -1); }), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(RandomPick, ArrayFormExcludesOnlyTheFirstCountValues) {
  TestGame t;
  const std::vector<int> values{1, 2, 3};
  EXPECT_EQ(drawn([&] { return content::irandom_ex_(t.game(), 3, values, 2); }), (std::set<int>{0, 3}));
  EXPECT_EQ(drawn([&] { return content::irandom_ex_(t.game(), 3, values, 0); }), (std::set<int>{0, 1, 2, 3}));
  // A count past the end of the array excludes the whole array and reads nothing beyond it.
  EXPECT_EQ(drawn([&] { return content::irandom_ex_(t.game(), 3, values, 10); }), (std::set<int>{0}));
}

TEST(RandomPick, NoFreeValueGivesMinusOneInsteadOfDrawingForever) {
  TestGame t;
  EXPECT_EQ(content::irandom_ex(t.game(), 1, 0, 1), -1);
  const std::array<int, 1> zero{0};
  EXPECT_EQ(content::irandom_ex_(t.game(), 0, zero, 1), -1);
  // The range in the message is that of the first call, whose upper bound is 1.
  EXPECT_TRUE(t->log().contains("every value of 0..1 is excluded"));
}

TEST(RandomPick, SameSeedSameDraws) {
  // Both games are built with the same default options, so their generators must step in unison
  // for 50 draws.
  TestGame a, b;
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(content::irandom_ex(a.game(), 20, 3, 7), content::irandom_ex(b.game(), 20, 3, 7));
}

}  // namespace
