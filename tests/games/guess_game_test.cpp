// The guess game played by a child: three rounds, each with one wrong picture tapped before the right
// one; the marks, the encouragement and the cheering, the rules of the letters shown, and the events.
#include <gtest/gtest.h>

#include "audio/voice_rule.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "games/guess/guess_game_controller.h"
#include "games/guess/guess_game_door.h"
#include "games/guess/guess_game_letter.h"
#include "games/guess/guess_game_picture.h"
#include "games/mini_games_state.h"
#include "tests/games/mini_game_fixture.h"
#include "ui/cards/answer_marks.h"
#include "ui/obj_hand_drag.h"

namespace {

using games_test::MiniGame;

// A tap on a picture counts only in this state, so the tests wait for it before they touch one.
// The door must be open, the pictures unblocked, no animation running and the round not yet won.
bool picking(MiniGame& m) {
  const auto& s = games::guessState(m.game());
  return s.isDoorOpen && !s.picturesBlocked && s.isAnimationEnded && !s.isWinningState;
}

// Gives the first match in list order, or null when there is none. Callers use the result
// unchecked, so ask only once a round's pictures are set up. Of the two wrong pictures, the same
// one comes back while nothing changes.
games::guessGamePicture* pictureWhere(MiniGame& m, bool correct) {
  for (auto* p : m.game().all<games::guessGamePicture>())
    if (p->is_letter_correct() == correct) return p;
  return nullptr;
}

// The rules of a round's three letters.
void expectFairRound(engine::Game& game, const std::string& code, const games::GuessState& s) {
  const int n = content::getAlphabetSize(game, code);
  // An ASSERT in a helper leaves only the helper, and the calling test goes on. It is needed here
  // because the loops below index slots 0 to 2 directly.
  ASSERT_EQ(s.activeIndex.size(), 3u);
  int correct = 0;
  for (int v : s.activeIndex) correct += v == s.currentLetterIndex;
  EXPECT_EQ(correct, 1);
  // Compares the pairs (0,1), (0,2) and (1,2). Values are reduced to their letter first: with 33
  // letters, 16 and 49 are the same letter in two cases and would fail.
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j)
      EXPECT_NE(games::letterNumber(s.activeIndex[i], n), games::letterNumber(s.activeIndex[j], n))
          << "never one letter twice, in either case";
  for (int v : s.activeIndex)
    if (v != s.currentLetterIndex) {
      // The current letter goes in first and the distractor second. The right answer itself is
      // skipped, as it would only be paired with itself.
      EXPECT_FALSE(content::isExcludedPair(game, code, s.currentLetterIndex, v, n));
    }
}

class GuessGameVisit : public testing::TestWithParam<const char*> {};

// Counts of sounds run over the whole visit, so after each round they must equal the round number.
// A sound played twice in one round would therefore show at once.
TEST_P(GuessGameVisit, ThreeRoundsWithOneWrongPictureEach) {
  const std::string code = GetParam();
  MiniGame m(code, "guessGame");
  auto& state = games::guessState(m.game());
  int previousLetter = 0;
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 900)) << "round " << round;
    EXPECT_EQ(state.progressInMini2, round);
    expectFairRound(m.game(), code, state);
    EXPECT_NE(state.currentLetterIndex, previousLetter) << "a new letter every round";
    previousLetter = state.currentLetterIndex;

    auto* wrong = pictureWhere(m, false);
    m.tap(wrong->x, wrong->y);
    // Both halves matter: the cross shows that the pick was judged, and picking() that taps are
    // accepted again. Without the second, the tap on the right picture could come too early.
    ASSERT_TRUE(m.stepUntil([&] { return picking(m) && m.first<ui::guessGameCrossMark>(); }, 600));
    EXPECT_FALSE(m.first<ui::guessGameCheckMark>());
    m.step(15);
    EXPECT_NEAR(m.first<ui::guessGameCrossMark>()->xscale, 1.2, 1e-9) << "the cross has grown";
    EXPECT_EQ(m.timesSaid("snd_fail"), round);
    EXPECT_EQ(state.currentLetterIndex, previousLetter) << "a wrong pick keeps the letter";

    auto* right = pictureWhere(m, true);
    m.tap(right->x, right->y);
    ASSERT_TRUE(m.stepUntil([&] { return state.isWinningState; }, 600));
    EXPECT_TRUE(m.first<ui::guessGameCheckMark>());
    EXPECT_EQ(m.timesSaid(code + "_correct"), round);
    // Waiting for the marks to go keeps this round's cross from satisfying the next round's wait
    // for one.
    ASSERT_TRUE(m.stepUntil([&] { return !m.first<ui::answerMark>(); }, 60)) << "the marks go at the round's end";
    ASSERT_TRUE(m.stepUntil([&] { return m.first<games::guessGameDoor>()->imageIndex == 0; }, 60)) << "door shut";
  }
  EXPECT_EQ(m.timesSaid("snd_yra"), 3);
  // Three rounds won bring the counter to 4. The visit is left only after that, because the exit
  // event checked below carries this number.
  ASSERT_TRUE(m.stepUntil([&] { return state.progressInMini2 == 4; }, 600));
  m.expectOneVoiceAtATime();
  EXPECT_EQ(m.timesSaid("snd_victory_" + code), 3);
  // Sounds are kept in the order they started, so this holds the end of the latest praise when a
  // fanfare is met. A praise begun at frame 500 and 40 frames long gives 540, and the fanfare may
  // start at 540 but not at 539.
  long praiseEnds = -1;
  for (const auto& said : m.said()) {
    if (said.name == code + "_correct") praiseEnds = said.frame + said.length;
    if (said.name == "snd_victory_" + code) {
      EXPECT_GE(said.frame, praiseEnds) << "the fanfare waits for the praise";
    }
  }
  m.leaveToMenu();
  const auto events = m.events();
  // Compared as whole text, so spacing and key order count. For "en" it reads
  // {"en":{"match_letter_with_picture":"enter"}}.
  const std::string enter = R"({")" + code + R"(":{"match_letter_with_picture":"enter"}})";
  const std::string exit = R"({")" + code + R"(":{"match_letter_with_picture":{"exit_level_progress":"4"}}})";
  EXPECT_NE(std::find(events.begin(), events.end(), enter), events.end()) << testing::PrintToString(events);
  EXPECT_NE(std::find(events.begin(), events.end(), exit), events.end()) << testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Languages, GuessGameVisit, testing::ValuesIn(games_test::kLanguages),
                         games_test::languageName);

TEST(GuessGame, TheLetterIsShownWhileItsPromptPlaysAndTheDoorOpensAfterItIsSaid) {
  MiniGame m("en", "guessGame");
  m.step(2);
  auto* letter = m.first<games::guessGameActiveLetter>();
  EXPECT_TRUE(letter->visible) << "never an empty screen under the prompt";
  EXPECT_EQ(m.saidNames().front(), "en_guess_the_picture_that_starts");
  EXPECT_EQ(m.first<games::guessGameDoor>()->imageIndex, 0);
  ASSERT_TRUE(m.stepUntil([&] { return games::guessState(m.game()).isDoorOpen; }, 600));
  const auto said = m.saidNames();
  // stepUntil stops at the first frame that finds the door open, so the last sound noted is the
  // one that came before the opening. Further steps here could add others.
  EXPECT_EQ(said.back(), content::getLetterSound(m.game(), "en", m.session().currentLetter));
}

// The pointer to the cross is kept across both picks, which works only because the second pick
// reuses the mark instead of making another; the count at the end checks that.
TEST(GuessGame, TheSameWrongPictureTwiceShrinksItsCrossAndGrowsItAgain) {
  MiniGame m("en", "guessGame");
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 900));
  auto* wrong = pictureWhere(m, false);
  m.tap(wrong->x, wrong->y);
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 600));
  m.step(15);
  auto* cross = m.first<ui::guessGameCrossMark>();
  const double grownX = cross->x;
  m.tap(wrong->x, wrong->y);
  ASSERT_TRUE(m.stepUntil([&] { return std::abs(cross->xscale - 1) < 1e-9; }, 60)) << "back to its size";
  // Growing moves the mark as well as scaling it, so its place is checked along with its size. The
  // later comparison with grownX shows that the shift does not add up from one pick to the next.
  EXPECT_NEAR(cross->x, cross->xstart, 1e-9);
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 600));
  m.step(15);
  EXPECT_NEAR(cross->x, grownX, 1e-9) << "grown again after the word";
  EXPECT_EQ(m.game().count<ui::guessGameCrossMark>(), 1);
}

TEST(GuessGame, TheHandPointsAtTheRightPictureAndGoesWhenAPictureIsTapped) {
  MiniGame m("en", "guessGame");
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 900));
  // At 60 frames a second this allows the idle child six seconds before the hand must appear.
  ASSERT_TRUE(m.stepUntil([&] { return m.first<ui::obj_hand_drag>() != nullptr; }, 6 * 60));
  auto* hand = m.first<ui::obj_hand_drag>();
  auto* right = pictureWhere(m, true);
  EXPECT_NEAR(hand->points_x[0], right->x, 1e-9);
  EXPECT_NEAR(hand->points_y[1], right->y + games::guessGameActiveLetter::kHintReach, 1e-9);
  auto* wrong = pictureWhere(m, false);
  m.tap(wrong->x, wrong->y);
  EXPECT_FALSE(m.first<ui::obj_hand_drag>());
}

TEST(GuessGame, TheLetterTappedWhilePickingIsSaidAgainButNotWhileItSpeaks) {
  MiniGame m("en", "guessGame");
  // Once the round's own words have ended: a name asked for while it speaks is not said twice.
  ASSERT_TRUE(m.stepUntil([&] { return picking(m) && !audio::anyVoicePlaying(m.game()); }, 900));
  auto* letter = m.first<games::guessGameActiveLetter>();
  const std::string name = content::getLetterSound(m.game(), "en", m.session().currentLetter);
  const int before = m.timesSaid(name);
  m.tap(letter->x, letter->y);
  // Each tap steps two frames, so this one lands while the letter is still growing from the first.
  m.tap(letter->x, letter->y);  // while it grows: nothing more
  ASSERT_TRUE(m.stepUntil([&] { return m.timesSaid(name) > before; }, 30));
  // Leaves time for a second saying to start, if one were wrongly queued, and for the letter to
  // shrink back to its resting size.
  m.step(30);
  EXPECT_EQ(m.timesSaid(name), before + 1);
  EXPECT_NEAR(letter->xscale, games::guessState(m.game()).minScale, 1e-9);
}

TEST(GuessGame, TappingWhileTheDoorIsShutDoesNothing) {
  MiniGame m("en", "guessGame");
  m.step(5);
  auto* picture = m.first<games::guessGameSecondPicture>();
  m.tap(picture->x, picture->y);
  m.step(10);
  // A tap that was taken would show in the picture's scale or in the animation flag, so both must
  // be untouched.
  EXPECT_NEAR(picture->scale(), games::guessGamePicture::kRestScale, 1e-9);
  EXPECT_TRUE(games::guessState(m.game()).isAnimationEnded);
}

TEST(GuessGame, RussianDistractorsNeverComeFromAnExcludedLetter) {
  MiniGame m("ru", "guessGame");
  auto& state = games::guessState(m.game());
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 900));
  // The round set up again and again behind the door, for letter 16 in both cases.
  for (int c : {16, 16 + 33})
    for (int k = 0; k < 200; ++k) {
      state.currentLetterIndex = c;
      state.guessUpdateLetter = false;
      // The timer handler is called directly, so the 400 setups run without a frame passing and no
      // voice or door movement comes between them.
      m.first<games::guessGameController>()->onTimer(games::guessGameController::kRoundSetup);
      expectFairRound(m.game(), "ru", state);
      // Reducing to the letter number catches both cases: 28 and 61 are each refused.
      for (int v : state.activeIndex) EXPECT_NE(games::letterNumber(v, 33), 28);
    }
}

TEST(GuessGame, WithoutSoundTheDoorStillOpensAndARightPickLeadsToTheNextRound) {
  MiniGame m("en", "guessGame", false);
  auto& state = games::guessState(m.game());
  // A much shorter limit than the 900 frames allowed with sound: with no voices to wait for, the
  // door must open soon.
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 120));
  auto* right = pictureWhere(m, true);
  m.tap(right->x, right->y);
  ASSERT_TRUE(m.stepUntil([&] { return state.progressInMini2 == 2; }, 240));
  ASSERT_TRUE(m.stepUntil([&] { return picking(m); }, 120));
  EXPECT_TRUE(m.said().empty()) << testing::PrintToString(m.saidNames());
}

}  // namespace
