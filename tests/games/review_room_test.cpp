// The review room played by a child: every letter forwards and backwards with wrap-around, the words
// of every letter's pictures each heard to its end, and the visit's events.
#include <gtest/gtest.h>

#include "audio/voice_rule.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "games/mini_games_state.h"
#include "games/review/review_room_buttons.h"
#include "games/review/review_room_letter.h"
#include "games/review/review_room_picture.h"
#include "tests/games/mini_game_fixture.h"
#include "ui/obj_hand_drag.h"

namespace {

using games_test::MiniGame;

// Plays the review room scene through a MiniGame fixture: a test taps buttons, pictures or the
// letter at their own coordinates, steps frames until the room's state shows the result, then
// checks what was said and drawn. showingDone is the usual gate, as the room locks its interface
// while a letter is shown. The ReviewRoomVisit tests run once per language and walk the whole
// alphabet, while the ReviewRoom tests use English and one situation each. Letters and picture
// slots count from 1.
constexpr int kLeastWordGap = 35;  // frames between the starts of two pictures' words

int shown(MiniGame& m) { return games::reviewState(m.game()).reviewCurrentLetter; }
// Both flags have to be down: the first-run flag and the interface lock.
bool showingDone(MiniGame& m) { return !m.session().isFirstRun && !m.session().isInterfaceLocked; }

void press(MiniGame& m, const engine::Entity* button) { m.tap(button->x, button->y); }

class ReviewRoomVisit : public testing::TestWithParam<const char*> {};

TEST_P(ReviewRoomVisit, EveryLetterForwardsThenBackwardsWithWrapAround) {
  MiniGame m(GetParam(), "reviewRoom");
  const int n = content::getAlphabetSize(m.game(), GetParam());
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m); })) << "the first letter is introduced";
  EXPECT_EQ(shown(m), 1);
  EXPECT_GE(m.timesSaid(std::string(GetParam()) + "_this_picture_starts_with"), 1);
  EXPECT_EQ(m.timesSaid(std::string(GetParam()) + "_repeat_after_me"), 1);
  // Both buttons are looked up once and pressed for the whole walk, so they have to outlive every
  // change of letter.
  auto* next = m.first<games::reviewRoomNextButton>();
  auto* prev = m.first<games::reviewRoomPrevButton>();
  for (int k = 1; k <= n; ++k) {
    press(m, next);
    // With 26 letters, press 25 gives 25 % 26 + 1 = 26 and press 26 gives 0 + 1 = 1, the wrap to
    // the start.
    const int expected = k % n + 1;
    // Only the letter number is awaited, not the end of its showing, so the next press may come
    // while the letter is still being introduced and has to work there too.
    ASSERT_TRUE(m.stepUntil([&] { return shown(m) == expected; }, 60)) << "next to letter " << expected;
  }
  for (int k = 1; k <= n; ++k) {
    press(m, prev);
    // From letter 1 of 26, the first press expects 25 % 26 + 1 = 26, the wrap to the end; the last
    // expects 0 + 1 = 1.
    const int expected = (n - k) % n + 1;
    ASSERT_TRUE(m.stepUntil([&] { return shown(m) == expected; }, 60)) << "previous to letter " << expected;
  }
  EXPECT_EQ(shown(m), 1);
  // The exit event belongs to leaving the room, so the events are read only after this.
  m.leaveToMenu();
  const std::string code = GetParam();
  const auto events = m.events();
  const std::string enter = R"({")" + code + R"(":{"introduce_letter_with_picture":"enter"}})";
  // Progress counts presses in either direction: n forwards and n backwards make 2n, 52 for 26
  // letters. Going back takes nothing off, and the whole string has to match.
  const std::string exit =
      R"({")" + code + R"(":{"introduce_letter_with_picture":{"exit_level_progress":")" + std::to_string(2 * n) + R"("}}})";
  EXPECT_NE(std::find(events.begin(), events.end(), enter), events.end()) << testing::PrintToString(events);
  EXPECT_NE(std::find(events.begin(), events.end(), exit), events.end()) << testing::PrintToString(events);
}

// Each letter's first showing: its pictures come one after the other, each word heard to its end,
// and no voice of the showing cuts another.
TEST_P(ReviewRoomVisit, NoPictureWordIsCutByTheNextOne) {
  const std::string code = GetParam();
  MiniGame m(code, "reviewRoom");
  const int n = content::getAlphabetSize(m.game(), code);
  auto* next = m.first<games::reviewRoomNextButton>();
  for (int letter = 1; letter <= n; ++letter) {
    // The letter number is checked along with the flags, because just after a press the old letter
    // may still be up with its showing done.
    ASSERT_TRUE(m.stepUntil([&] { return shown(m) == letter && showingDone(m); })) << "letter " << letter;
    std::vector<games_test::Said> words;
    // The outer loop follows the record of voices, so the words stay in the order they were said,
    // whatever their slots. Two slots sharing one sound would add each saying twice and fail the
    // count below.
    for (const auto& s : m.said())
      for (int slot = 1; slot <= content::getLetterPicturesNumber(m.game(), code, letter); ++slot)
        if (s.name == content::getPictureSound(m.game(), letter, slot)) words.push_back(s);
    ASSERT_EQ(static_cast<int>(words.size()), content::getLetterPicturesNumber(m.game(), code, letter))
        << "letter " << letter;
    for (std::size_t k = 1; k < words.size(); ++k) {
      // A word that starts at frame 100 and lasts 40 frames allows the next one at frame 140 at
      // the earliest.
      EXPECT_GE(words[k].frame - words[k - 1].frame, words[k - 1].length) << words[k - 1].name << " is cut";
      // The second limit matters for short words: one of 20 frames still keeps the next away for
      // 35.
      EXPECT_GE(words[k].frame - words[k - 1].frame, kLeastWordGap) << words[k].name;
    }
    m.expectOneVoiceAtATime();  // the intro, the letter and its words
    m.step(60);  // free browsing for a moment, then the next letter
    // The record is emptied before the press, so the next round finds only its own letter's words
    // and none of the next letter's are lost.
    m.forgetSaid();
    if (letter < n) press(m, next);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReviewRoomVisit, testing::ValuesIn(games_test::kLanguages),
                         games_test::languageName);

TEST(ReviewRoom, APictureTappedAfterTheShowingBouncesAndSaysItsWordAgain) {
  MiniGame m("en", "reviewRoom");
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m); }));
  auto* picture = m.first<games::reviewRoomSecondPicture>();
  // The showing has already said this word, so the test compares with a count taken before the
  // tap.
  const int before = m.timesSaid(content::getPictureSound(m.game(), 1, 2));
  m.tap(picture->x, picture->y);
  ASSERT_TRUE(m.stepUntil([&] { return picture->scale() > 1.19; }, 30)) << "it bounces";
  m.step(30);
  EXPECT_EQ(m.timesSaid(content::getPictureSound(m.game(), 1, 2)), before + 1);
  EXPECT_NEAR(picture->scale(), 1, 1e-9);
}

TEST(ReviewRoom, TheLetterTappedAfterTheShowingPopsAndIsSaidAgain) {
  MiniGame m("en", "reviewRoom");
  // Once the showing's words are said: a tap's word never talks over the room's own.
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m) && !audio::anyVoicePlaying(m.game()); }, 2000));
  auto* letter = m.first<games::reviewRoomLetter>();
  const std::string name = content::getLetterSound(m.game(), "en", 1);
  // As with the pictures, the showing has said the letter already; only the increase counts.
  const int before = m.timesSaid(name);
  m.tap(letter->x, letter->y);
  ASSERT_TRUE(m.stepUntil([&] { return m.timesSaid(name) == before + 1; }, 30)) << "said at its peak";
  m.step(30);
  // The letter rests at minScale, unlike a picture, which rests at 1.
  EXPECT_NEAR(letter->xscale, games::reviewState(m.game()).minScale, 1e-9);
  // Counted again after the pop has settled, to catch a second saying.
  EXPECT_EQ(m.timesSaid(name), before + 1);
}

TEST(ReviewRoom, ALetterWithOnePictureLeavesTheOtherSlotsEmptyAndUntouchable) {
  MiniGame m("en", "reviewRoom");
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m); }));
  auto* prev = m.first<games::reviewRoomPrevButton>();
  for (int k = 0; k < 3; ++k) {  // back from A: Z, Y, X (letter 24, one picture)
    m.tap(prev->x, prev->y);
    ASSERT_TRUE(m.stepUntil([&] { return showingDone(m) && shown(m) == 26 - k; }, 2000));
  }
  // The test rests on this piece of content: if letter 24 gained a picture, it would stop here
  // instead of failing on the slots below.
  ASSERT_EQ(content::getLetterPicturesNumber(m.game(), "en", 24), 1);
  auto* second = m.first<games::reviewRoomSecondPicture>();
  EXPECT_FALSE(second->hasPicture());
  // The slot is probed at its own position, so a miss means that it refuses touches, not that the
  // point lay outside.
  EXPECT_FALSE(second->mtHit(second->x, second->y));
  EXPECT_TRUE(m.first<games::reviewRoomFirstPicture>()->hasPicture());
}

TEST(ReviewRoom, SoundOffPopsTheLetterTenFramesInAndShowsNoHandUntilAPress) {
  MiniGame m("en", "reviewRoom", false);
  auto* letter = m.first<games::reviewRoomLetter>();
  ASSERT_TRUE(m.stepUntil([&] { return letter->xscale > 1.0001; }, 20));
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m); }, 400));
  // 720 frames, twice the time within which the hand has to appear when sound is on.
  m.step(60 * 12);
  EXPECT_FALSE(m.first<ui::obj_hand_drag>());
  EXPECT_TRUE(m.said().empty()) << testing::PrintToString(m.saidNames());
}

TEST(ReviewRoom, TheHandPointsAtThePicturesNowAndThenAndGoesWhenNextIsPressed) {
  MiniGame m("en", "reviewRoom");
  ASSERT_TRUE(m.stepUntil([&] { return showingDone(m); }));
  ASSERT_TRUE(m.stepUntil([&] { return m.first<ui::obj_hand_drag>() != nullptr; }, 6 * 60));
  auto* next = m.first<games::reviewRoomNextButton>();
  m.tap(next->x, next->y);
  // Checked straight after the tap, with no wait for the next letter to come up.
  EXPECT_FALSE(m.first<ui::obj_hand_drag>());
}

TEST(ReviewRoom, PressesBeforeTheFirstPopAreIgnoredAndNextDuringTheFadeInMovesOn) {
  MiniGame m("en", "reviewRoom");
  auto* next = m.first<games::reviewRoomNextButton>();
  m.tap(next->x, next->y);
  // Time enough for a press that was wrongly taken to change the letter or the progress.
  m.step(20);
  EXPECT_EQ(shown(m), 1) << "the intro is still on";
  EXPECT_EQ(games::reviewState(m.game()).progressInMini3, 0);
  auto* second = m.first<games::reviewRoomSecondPicture>();
  // Visible with alpha below 1 catches the second picture in the middle of its fade-in.
  ASSERT_TRUE(m.stepUntil([&] { return second->visible && second->alpha < 1; }));
  m.tap(next->x, next->y);
  ASSERT_TRUE(m.stepUntil([&] { return shown(m) == 2; }, 30));
  EXPECT_FALSE(second->visible) << "the pictures of the old letter are hidden";
  // Hiding the picture has to stop its timer as well; left running, it could go off during letter
  // 2's showing.
  EXPECT_FALSE(second->timerRunning(games::reviewRoomPicture::kSettle));
}

}  // namespace
