// The medal slots and status tests of a letter, over a fresh store.
#include <gtest/gtest.h>

#include "core/session.h"
#include "progress/letter_status.h"
#include "progress/medals.h"
#include "progress/progress_store.h"
#include "tests/support/test_game.h"

namespace {

// Each test starts from the same state: SetUp clears the main settings and the English and Russian
// progress, then makes English letter 5 the current one. The helpers write and read a letter's
// medal map directly, so a test can arrange and check slots without relying on the functions it
// exercises.
class Medals : public ::testing::Test {
 protected:
  testing_support::TestGame game;
  void SetUp() override {
    progress::clearMainSettings(game.game());
    progress::clearProgressSettings(game.game(), "en");
    progress::clearProgressSettings(game.game(), "ru");
    session().language = "en";
    session().currentLetter = 5;
  }
  core::Session& session() { return core::session(game.game()); }
  progress::LetterProgress& letter(int n, const char* code = "en") {
    return *progress::gameProgress(game.game()).letter(code, n);
  }
  void earn(std::initializer_list<int> slots, int n = 5) {
    for (int j : slots) letter(n).medal[j] = 1;
  }
  std::vector<int> earned(int n = 5) {
    std::vector<int> out;
    // Slots come out in the map's own order, and the expected lists rely on that being ascending.
    for (auto [slot, v] : letter(n).medal)
      if (v == 1) out.push_back(slot);
    return out;
  }
};

// Counts the calls of its timer-0 hook.
struct Caller : engine::Entity {
  int refreshed = 0;
  void onTimer(int index) override { refreshed += index == 0; }
};

TEST_F(Medals, AddMedalFillsTheLowestEmptySlotAndRefreshesTheCaller) {
  game->addScene({"s", 1024, 576, nullptr});
  game->startScene("s");
  auto* caller = game->create<Caller>(0, 0);
  // Slot 3 is the gap: the new medal must land there, not in slot 5 after the highest one held.
  earn({1, 2, 4});
  progress::addMedal(game.game(), "en", 5, caller);
  EXPECT_EQ(earned(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(caller->refreshed, 1);

  // With 1 to 4 already held this fills all ten slots, so the next call finds none empty.
  earn({5, 6, 7, 8, 9, 10});
  progress::addMedal(game.game(), "en", 5, caller);
  EXPECT_EQ(progress::medal_count(game.game()), 10);
  EXPECT_EQ(caller->refreshed, 1) << "a full letter earns nothing and refreshes nothing";
  // A letter the map does not hold (a downloaded language) is left alone.
  progress::addMedal(game.game(), "fr", 1, caller);
  EXPECT_EQ(caller->refreshed, 1);
}

TEST_F(Medals, TakeMedalsEmptiesFromTheTopDown) {
  struct Case {
    std::vector<int> before;
    int k;
    std::vector<int> after;
  };
  // Medals go from the highest held slot, so {1, 3, 10} less one loses 10. Taking three from a
  // single medal just stops at empty.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, {1, 2, 3, 4, 5, 6, 7}},
      {{1}, 3, {}},
      {{1, 3, 10}, 1, {1, 3}},
      {{1, 2}, 0, {1, 2}},
      {{}, 1, {}},
  };
  for (const auto& c : cases) {
    // The cases share one letter, so without this reset the slots left by one case would leak into
    // the next.
    letter(5).medal = progress::LetterProgress::emptyMedals();
    for (int j : c.before) letter(5).medal[j] = 1;
    progress::takeMedals(game.game(), c.k);
    EXPECT_EQ(earned(), c.after) << "taking " << c.k;
  }
}

TEST_F(Medals, CountsAndSlotsReadTheCurrentLetter) {
  earn({1, 2, 3});
  earn({1}, 6);  // another letter does not count
  EXPECT_EQ(progress::medal_count(game.game()), 3);
  EXPECT_FALSE(progress::isAllMedalsCollected(game.game()));
  // The index here counts from zero: 0 reads slot 1, which is held, and 3 reads slot 4, which is
  // empty. hasMedal below takes the slot number itself.
  EXPECT_EQ(progress::check_medal(game.game(), 0), 1);
  EXPECT_EQ(progress::check_medal(game.game(), 3), 0);
  EXPECT_EQ(progress::hasMedal(game.game(), "en", 6, 1), 1);
  EXPECT_EQ(progress::hasMedal(game.game(), "en", 6, 2), 0);
  // A letter number outside the alphabet answers 0.
  EXPECT_EQ(progress::hasMedal(game.game(), "en", 99, 1), 0);
  earn({4, 5, 6, 7, 8, 9, 10});
  EXPECT_TRUE(progress::isAllMedalsCollected(game.game()));
}

TEST_F(Medals, OpenedLettersLeaveOutTheCurrentOneAndLockedOnes) {
  // Letter 2 is in progress, so only being current keeps it out of the list. Letter 1 is listed
  // without being set here, because cleared progress leaves it open.
  session().currentLetter = 2;
  letter(2).status = progress::LetterStatus::InProgress;
  letter(5).status = progress::LetterStatus::Completed;
  EXPECT_EQ(progress::getOpenedLetterIndexes(game.game(), "en"), (std::vector<int>{1, 5}));
  // The last log line carries the number of letters found, so it is read before another call can
  // log.
  EXPECT_EQ(game->log().lines().back(), "getOpenedLetterIndexes: 2");
  EXPECT_TRUE(progress::isLockNeeded(game.game(), "en", 3));
  EXPECT_FALSE(progress::isLockNeeded(game.game(), "en", 1));
  // Russian has 33 letters, whatever the current language.
  letter(33, "ru").status = progress::LetterStatus::Unlocked;
  EXPECT_EQ(progress::getOpenedLetterIndexes(game.game(), "ru"), (std::vector<int>{1, 33}));
}

}  // namespace
