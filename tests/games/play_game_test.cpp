// The outline game played by a child: three rounds, each with one letter first dropped on a wrong
// outline; the matches, the praise and shuffle between rounds, the dragged letter kept on screen, and
// the visit's events.
#include <gtest/gtest.h>

#include "content/alphabet.h"
#include "games/mini_games_state.h"
#include "games/play/play_game_controller.h"
#include "games/play/play_game_outline.h"
#include "games/play/play_game_pouring.h"
#include "tests/games/mini_game_fixture.h"
#include "ui/buttons/main_menu_button.h"
#include "ui/obj_hand_drag.h"

namespace {

using games_test::MiniGame;

// Finds an outline by its slot, 0 to 2, and not by the letter it shows. Null when no outline has
// that slot; the tests use the result unchecked, so the outlines must already exist.
games::playGameOutline* outline(MiniGame& m, int slot) {
  for (auto* o : m.game().all<games::playGameOutline>())
    if (o->slot() == slot) return o;
  return nullptr;
}

class OutlineGameVisit : public testing::TestWithParam<const char*> {};

TEST_P(OutlineGameVisit, ThreeRoundsWithOneWrongDropEach) {
  const std::string code = GetParam();
  MiniGame m(code, "playGame");
  auto& state = games::playState(m.game());
  // Any one of these may be said after a round, so the test adds up the counts of all six instead
  // of expecting a certain one.
  const char* praise[] = {"great", "how_clever", "i_am_impressed", "outstanding", "wonderful", "you_are_the_best"};
  for (int round = 1; round <= 3; ++round) {
    for (int handed = 0; handed < 3; ++handed) {
      ASSERT_TRUE(m.stepUntil([&] { return m.first<games::playGamePouring>() != nullptr; }, 600))
          << "round " << round << ", letter " << handed + 1;
      EXPECT_EQ(state.progressInMini1, round);
      auto* letter = m.first<games::playGamePouring>();
      // Here the index is a slot in activeLetters, not a letter: the letter's value has to be
      // looked up through it.
      const int slot = state.currentLetterIndex;
      EXPECT_EQ(letter->value, state.activeLetters[slot]);
      if (handed == 0) {  // first onto another slot's outline: nothing happens, the letter stays there
        // The next slot round, so never the right one: slot 0 tries 1, and slot 2 wraps to 0.
        auto* wrong = outline(m, (slot + 1) % 3);
        m.drag(letter->x, letter->y, wrong->centreX(), wrong->centreY());
        m.step(5);
        // The same object must still be there: a letter taken away and handed out anew would fail.
        // The next drag then starts from the wrong outline, as letter->x and letter->y are read
        // afresh.
        ASSERT_EQ(m.first<games::playGamePouring>(), letter) << "round " << round;
        EXPECT_NEAR(letter->x, wrong->centreX(), 1);
        EXPECT_FALSE(wrong->matched());
      }
      auto* right = outline(m, slot);
      // The finger is kept down to show that the match needs no release. The letter is gone
      // afterwards, so its pointer must not be used again.
      m.drag(letter->x, letter->y, right->centreX(), right->centreY(), 12, false);
      EXPECT_TRUE(right->matched()) << "held over its outline, it matches before it is let go";
      EXPECT_FALSE(m.first<games::playGamePouring>());
      // The drag left finger 0 down, so it is lifted by hand before the next drag puts it down
      // again.
      m.menu().t().up(0, static_cast<float>(right->centreX()), static_cast<float>(right->centreY()));
      m.step(1);
    }
    int praised = 0;
    // The list of slots already handed out is emptied when the round ends, which makes it the
    // signal that all three letters are matched.
    ASSERT_TRUE(m.stepUntil([&] { return state.usedIndexes.empty(); }, 60));
    m.step(1);
    for (const char* p : praise) praised += m.timesSaid(code + "_" + p);
    EXPECT_EQ(praised, round) << "one praise a round";
    EXPECT_EQ(m.timesSaid("snd_learn_and_trace_shuffle"), round);
  }
  m.expectOneVoiceAtATime();
  m.leaveToMenu();
  const auto events = m.events();
  // Only the start of the event is fixed, up to the opening quote of the number. What follows,
  // such as 3"}}}, is read by stoi, which stops at the closing quote.
  const std::string exit = R"({")" + code + R"(":{"match_letter":{"exit_level_progress":")";
  bool found = false;
  for (const auto& e : events)
    if (e.rfind(exit, 0) == 0) {
      found = true;
      const int counted = std::stoi(e.substr(exit.size()));
      // Leaving may fall just before or just after the fourth round begins, so either count is
      // right.
      EXPECT_TRUE(counted == 3 || counted == 4) << e << ": the rounds begun";
    }
  EXPECT_TRUE(found) << testing::PrintToString(events);
  EXPECT_NE(std::find(events.begin(), events.end(), R"({")" + code + R"(":{"match_letter":"enter"}})"), events.end());
}

INSTANTIATE_TEST_SUITE_P(Languages, OutlineGameVisit, testing::ValuesIn(games_test::kLanguages),
                         games_test::languageName);

TEST(OutlineGame, TheIntroPromptsComeFirstOverTheOutlinesAndTheLetterIsSaidWhenItComes) {
  MiniGame m("en", "playGame");
  m.step(3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(outline(m, slot)->visible) << "never an empty scene under the intro";
  EXPECT_EQ(games::playState(m.game()).progressInMini1, 1);
  ASSERT_TRUE(m.stepUntil([&] { return m.first<games::playGamePouring>() != nullptr; }, 600));
  // One more frame, so that the letter's name is noted even if it starts just after the letter
  // appears.
  m.step(1);
  const auto said = m.saidNames();
  // Stops the test before said[2] is read from a list that is too short.
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said[0], "en_lets_play_with_the_letters");
  EXPECT_EQ(said[1], "en_connect_the_letters_with_their");
  const auto& state = games::playState(m.game());
  const int n = content::getAlphabetSize(m.game(), "en");
  EXPECT_EQ(said[2], content::getLetterSound(m.game(), "en",
                                             games::letterNumber(state.activeLetters[state.currentLetterIndex], n)));
}

// Each push starts where the one before left the letter, and the finger aims far past the edge
// while the letter has to stop at it.
TEST(OutlineGame, TheDraggedLetterStaysInsideTheScreen) {
  MiniGame m("en", "playGame");
  ASSERT_TRUE(m.stepUntil([&] { return m.first<games::playGamePouring>() != nullptr; }, 600));
  auto* letter = m.first<games::playGamePouring>();
  struct Push {
    const char* name;
    double dx, dy;
  };
  for (const Push p : {Push{"left", -900, 0}, Push{"right", 900, 0}, Push{"up", 0, -600}, Push{"down", 0, 600}}) {
    const double x = letter->x, y = letter->y;
    // Held, not dropped, so the box is measured while the finger is still pulling outwards.
    m.drag(x, y, x + p.dx, y + p.dy, 10, false);
    const auto box = letter->bounds();
    EXPECT_GE(box.left, 0) << p.name;
    EXPECT_LE(box.right, 1024) << p.name;
    EXPECT_GE(box.top, -0.5) << p.name;
    // The lowest edge allowed is 576 - 50 = 526, with half a unit of tolerance.
    EXPECT_LE(box.bottom, 576 - 50 + 0.5) << p.name << ": 50 units clear of the bottom";
    m.menu().t().up(0, static_cast<float>(x + p.dx), static_cast<float>(y + p.dy));
    m.step(1);
    // A match takes the letter away, so there is nothing left to push.
    if (!m.first<games::playGamePouring>()) break;  // matched on the way
  }
}

TEST(OutlineGame, ALetterDroppedOnTheMenuButtonSlidesBackWhereItWasPickedUp) {
  MiniGame m("en", "playGame");
  ASSERT_TRUE(m.stepUntil([&] { return m.first<games::playGamePouring>() != nullptr; }, 600));
  m.step(30);
  auto* letter = m.first<games::playGamePouring>();
  const auto* button = m.first<ui::mainMenuButton>();
  ASSERT_TRUE(button);
  const double x = letter->x, y = letter->y;
  // Onto the button's corner nearest the play area, so the drag keeps clear of the outlines.
  const auto box = button->bounds();
  const double tx = box.left + 6, ty = box.top + 6;
  m.drag(x, y, tx, ty, 12);
  ASSERT_TRUE(m.game().isAlive(letter));
  EXPECT_TRUE(letter->slidingBack());
  // One frame more than the slide takes, so the letter has arrived when its place is compared with
  // the pick-up point.
  m.step(games::playGamePouring::kSlideBackFrames + 1);
  EXPECT_NEAR(letter->x, x, 1e-6);
  EXPECT_NEAR(letter->y, y, 1e-6);
  // A release over this button could also count as a press and leave the scene.
  EXPECT_EQ(m.game().sceneName(), "playGame") << "the drop pressed nothing";

  // Dropped beside the button, it stays where the child left it.
  m.drag(x, y, x + 60, y, 6);
  m.step(games::playGamePouring::kSlideBackFrames + 1);
  // The short drag may cross the letter's own outline and match, which removes it. Its place is
  // checked only if it is still there.
  if (m.game().isAlive(letter)) {
    EXPECT_FALSE(letter->slidingBack());
    EXPECT_NEAR(letter->x, x + 60, 1) << "left where it was dropped";
  }
}

TEST(OutlineGame, TheHintHandLeadsTheLetterToItsOutlineAndGoesWhenTheLetterIsTaken) {
  MiniGame m("en", "playGame");
  ASSERT_TRUE(m.stepUntil([&] { return m.first<ui::obj_hand_drag>() != nullptr; }, 900));
  auto* hand = m.first<ui::obj_hand_drag>();
  auto* target = outline(m, games::playState(m.game()).currentLetterIndex);
  // Two points make the hand's way: the second is the goal, compared below with the centre of the
  // outline.
  ASSERT_EQ(hand->points_x.size(), 2u);
  EXPECT_NEAR(hand->points_x[1], target->centreX(), 1e-9);
  EXPECT_NEAR(hand->points_y[1], target->centreY(), 1e-9);
  auto* letter = m.first<games::playGamePouring>();
  // Touching is enough: the finger neither moves nor lifts, and the hand must be gone one frame
  // later.
  m.menu().t().down(0, static_cast<float>(letter->x), static_cast<float>(letter->y));
  m.step(1);
  EXPECT_FALSE(m.first<ui::obj_hand_drag>());
}

TEST(OutlineGame, WithoutSoundARoundFollowsTheLastOneAfterASecondInSilence) {
  MiniGame m("en", "playGame", false);
  auto& state = games::playState(m.game());
  for (int handed = 0; handed < 3; ++handed) {
    ASSERT_TRUE(m.stepUntil([&] { return m.first<games::playGamePouring>() != nullptr; }, 120));
    auto* letter = m.first<games::playGamePouring>();
    auto* right = outline(m, state.currentLetterIndex);
    m.drag(letter->x, letter->y, right->centreX(), right->centreY());
  }
  ASSERT_TRUE(m.stepUntil([&] { return state.usedIndexes.empty(); }, 60));
  const int ended = static_cast<int>(m.game().frame());
  ASSERT_TRUE(m.stepUntil([&] { return state.progressInMini1 == 2; }, 120));
  // At 60 frames a second the pause is one second. Two frames either way are allowed, since both
  // ends are seen only by polling once a frame.
  EXPECT_NEAR(static_cast<int>(m.game().frame()) - ended, 60, 2);
  EXPECT_TRUE(m.said().empty()) << testing::PrintToString(m.saidNames());
}

}  // namespace
