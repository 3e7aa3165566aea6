// Stage three: the turns it deals, choosing pictures, and the finish that completes the letter.
#include <set>

#include "learn/learn_and_trace_menu_button.h"
#include "learn/stage_three/learn_and_trace_third_stage_applause.h"
#include "learn/stage_three/learn_and_trace_third_stage_letter.h"
#include "learn/stage_three/learn_and_trace_third_stage_mark.h"
#include "tests/learn/third_stage_fixture.h"
#include "ui/obj_hand_drag.h"

namespace {

using progress::LetterStatus;
using learn_testing::CourseOptions;
using learn::learnAndTraceThirdStagePicture;
using learn_testing::ThirdStageGame;

TEST(ThirdStageDeal, WithNoOtherLetterCompletedLetterTwoMeetsLettersOneAndThree) {
  ThirdStageGame c(2);
  for (int turn = 0; turn < 30; ++turn) {
    // Deals directly, without waiting for the door. The letters are compared sorted, because the
    // slot each one lands in may change from deal to deal.
    c.deal();
    EXPECT_EQ(c.turnLetters(), (std::array<int, 3>{1, 2, 3}));
  }
}

TEST(ThirdStageDeal, CompletedLettersJoinAsDistractorsButTheCurrentOneNever) {
  ThirdStageGame c(5);
  // Completed letters are added to the choice, while letters 1 to 3 can appear without being
  // completed. That is why the expected set holds 1, 2, 3, 8 and 12 besides the current 5.
  for (int n : {8, 12}) c.setMedals(n, 10, LetterStatus::Completed);
  std::set<int> seen;
  // The deal is random, so it takes many turns before every possible distractor can be expected to
  // have come up at least once.
  for (int turn = 0; turn < 200; ++turn) {
    c.deal();
    const auto& letters = c.state().pictureIndex;
    // The current letter must appear exactly once: without it there would be no right answer, and
    // twice would make two.
    EXPECT_EQ(std::count(letters.begin(), letters.end(), 5), 1);
    EXPECT_NE(letters[0], letters[1]);
    seen.insert(letters.begin(), letters.end());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 5, 8, 12}));
}

TEST(ThirdStageDeal, RussianLettersNeverMeetLettersWhosePicturesFitThemToo) {
  struct Case {
    int letter;
    std::set<int> never;
  };
  // Letter numbers in the Russian alphabet. Each row gives a current letter and those that must
  // not be shown beside it.
  const Case cases[] = {{30, {1, 4, 5, 12, 17, 31}}, {29, {2, 24, 25, 26}}};
  for (const auto& k : cases) {
    CourseOptions o;
    o.language = "ru";
    ThirdStageGame c(k.letter, 7, o);
    // Completing everything from 4 on makes all letters available, 1 to 3 being so already. If a
    // letter in never stays away, it is because of the exclusion and not because it was still
    // closed.
    for (int n = 4; n <= 33; ++n) c.setMedals(n, 10, LetterStatus::Completed);
    for (int turn = 0; turn < 300; ++turn) {
      c.deal();
      for (int shown : c.state().pictureIndex) EXPECT_EQ(k.never.count(shown), 0u) << "letter " << k.letter << ": " << shown;
    }
  }
}

TEST(ThirdStageTurns, TheLettersPicturesTakeTurnsAndALetterWithOnePictureKeepsIt) {
  struct Case {
    int letter;
    std::vector<int> pictures;  // the current letter's picture in turns 1, 2, 3
  };
  for (const auto& k : {Case{1, {1, 2, 3}}, Case{24, {1, 1, 1}}}) {
    ThirdStageGame c(k.letter);
    std::vector<int> shown;
    for (int turn = 0; turn < 3; ++turn) {
      ASSERT_TRUE(c.waitForTurn()) << "turn " << turn;
      auto* right = c.picture(true);
      // Slots count from 1 and the state's arrays from 0. The picture number is read before the
      // answer, because the next turn deals new ones.
      shown.push_back(c.state().pictureSubIndex[right->slot() - 1]);
      c.answerRight();
    }
    EXPECT_EQ(shown, k.pictures) << "letter " << k.letter;
    // The number wraps round after three turns. For letter 24, with its single picture, it has
    // been 1 all along.
    EXPECT_EQ(c.state().currentPictureIndex, 1) << "after the third picture the first comes again";
  }
}

TEST(ThirdStageTurns, WrongPicturesAreCrossedAndStayBlockedWhileTheRightOneEarnsAMedal) {
  ThirdStageGame c(4);
  ASSERT_TRUE(c.waitForTurn());
  std::vector<learnAndTraceThirdStagePicture*> wrong;
  for (int k = 0; k < 2; ++k) {
    // picture(false) passes over blocked pictures, so the second round finds the other wrong one
    // and not the one just crossed.
    auto* p = c.picture(false);
    ASSERT_NE(p, nullptr);
    c.choose(p);
    wrong.push_back(p);
    EXPECT_EQ(c->count<learn::learnAndTraceThirdStageCrossMark>(), k + 1);
  }
  EXPECT_EQ(c.timesPlayed("snd_fail"), 2);
  // A crossed picture stays blocked: pressing it again changes nothing.
  c.press(wrong[0]);
  c.step(3);
  // A press that was accepted would have started a bounce and blocked the animations. Neither
  // that, nor a third cross, nor a change in the medals may follow.
  EXPECT_FALSE(c.state().isAnimationsBlocked);
  EXPECT_EQ(c->count<learn::learnAndTraceThirdStageCrossMark>(), 2);
  EXPECT_EQ(c.medals(4), 7);

  c.answerRight();
  // Two wrong answers have cost nothing: the letter still had its 7 medals, and the right answer
  // makes them 8.
  EXPECT_EQ(c.medals(4), 8);
  EXPECT_EQ(c->count<learn::learnAndTraceThirdStageCheckMark>(), 1);
  EXPECT_EQ(c.timesPlayed("snd_yra"), 1);
  // The marks go with the turn; the next one opens with every picture free again.
  ASSERT_TRUE(c.waitForTurn());
  EXPECT_EQ(c->count<learn::learnAndTraceThirdStageMark>(), 0);
  EXPECT_EQ(c.state().pictureBlocked, (std::array<bool, 3>{false, false, false}));
}

TEST(ThirdStageTurns, PressesBeforeTheDoorOpensOrWhileAnotherPictureBouncesAreIgnored) {
  ThirdStageGame c(4);
  // pictureIndex holds zeros until the first deal, and letters count from 1, so a nonzero entry
  // means that the pictures are there to be pressed while the door is still moving.
  ASSERT_GE(c.stepUntil([&] { return c.state().pictureIndex[0] != 0; }), 0);  // dealt, door still opening
  auto* door = c->first<learn::learnAndTraceThirdStageDoor>();
  ASSERT_LT(door->frame(), learn::learnAndTraceThirdStageDoor::kOpenFrame);
  auto* right = c.picture(true);
  c.press(right);
  c.step(2);
  EXPECT_FALSE(c.state().isAnimationsBlocked);
  EXPECT_FALSE(c.state().pictureBlocked[right->slot() - 1]);

  ASSERT_TRUE(c.waitForTurn());
  EXPECT_EQ(door->frame(), learn::learnAndTraceThirdStageDoor::kOpenFrame);
  auto* wrong = c.picture(false);
  c.press(wrong);
  // Three frames are enough for the press to be taken and the bounce to begin, but not for it to
  // end, so the next press falls inside it.
  c.step(3);
  ASSERT_TRUE(c.state().isAnimationsBlocked);
  c.press(right);
  c.step(3);
  EXPECT_FALSE(c.state().pictureBlocked[right->slot() - 1]) << "ignored while the other one bounces";
}

TEST(ThirdStageTurns, AHandDragsFromTheRightPictureUntilAChoiceIsMade) {
  ThirdStageGame c(4);
  ASSERT_TRUE(c.waitForTurn());
  auto* controller = c->first<learn::learnAndTraceThirdStageController>();
  // Reads what is left of the hint clock instead of assuming it, since part of the wait has
  // already gone by when the turn opens. Stepping exactly that many frames brings the hand out.
  const int wait = controller->timer[learn::learnAndTraceThirdStageController::kHintTimer];
  ASSERT_GT(wait, 0) << "the hint clock started when the letter settled";
  c.step(wait);
  auto hands = c->all<ui::obj_hand_drag>();
  ASSERT_EQ(hands.size(), 1u);
  auto* right = c.picture(true);
  // The hand's path starts at the right picture, so the hint shows the answer. Its last point lies
  // 20 below that picture's centre.
  EXPECT_DOUBLE_EQ(hands[0]->points_x.front(), right->x);
  EXPECT_DOUBLE_EQ(hands[0]->points_y.back(), right->y + 20);
  EXPECT_EQ(controller->timer[learn::learnAndTraceThirdStageController::kHintTimer], 300) << "again 5 seconds later";
  // Even a wrong choice takes the hand away.
  c.choose(c.picture(false));
  EXPECT_EQ(c->count<ui::obj_hand_drag>(), 0);
}

TEST(ThirdStageFinish, TheTenthMedalCompletesTheLetterOpensTheNextAndMovesOnToIt) {
  ThirdStageGame c(3);
  // The stage opens with 7 medals, so three right answers bring the tenth.
  for (int turn = 0; turn < 3; ++turn) {
    ASSERT_TRUE(c.waitForTurn());
    c.answerRight();
  }
  ASSERT_GE(c.stepUntil([&] { return c->exists<learn::learnAndTraceThirdStageApplause>(); }), 0);
  EXPECT_EQ(c.letter(3).status, LetterStatus::Completed);
  EXPECT_EQ(c.letter(4).status, LetterStatus::JustUnlocked);
  EXPECT_EQ(c.session().letterToUnlock, 4);
  // The carousel position counts from 0, so 3 stands for letter 4.
  EXPECT_EQ(c.settings().getInt("en_last_letter"), 3) << "the carousel centres the next letter";
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_applause"), 1);
  // All of it is on disk already.
  progress::loadProgressSettings(c.game(), "en");
  // Loading has replaced the progress in memory with the saved one, so these checks see what was
  // written to disk while the applause was still running.
  EXPECT_EQ(c.letter(3).status, LetterStatus::Completed);
  EXPECT_EQ(c.letter(4).status, LetterStatus::JustUnlocked);

  c.step(30);
  EXPECT_GT(c->first<learn::learnAndTraceThirdStageApplause>()->candies()->count(), 12u);
  ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "learnAndTraceFirstStage"; }), 0);
  EXPECT_EQ(c.session().currentLetter, 4);
  // Moving on opens letter 4 like any other letter, which turns JustUnlocked into InProgress.
  // Letter 3 is not routed again, so its ten medals stay.
  EXPECT_EQ(c.letter(4).status, LetterStatus::InProgress);
  EXPECT_EQ(c.medals(3), 10);
  EXPECT_FALSE(c->exists<learn::learnAndTraceThirdStageApplause>());
  const auto events = c.events();
  EXPECT_NE(std::find(events.begin(), events.end(), R"(en {"Cc":{"match_letter_with_picture":{"exit":"success"}}})"),
            events.end());
  for (const auto& e : events) EXPECT_EQ(e.find("fail"), std::string::npos) << e;
}

TEST(ThirdStageFinish, WhatOpensDependsOnTheLetterAndItsNeighbour) {
  struct Case {
    const char* name;
    int letter;
    LetterStatus before, nextBefore;
    LetterStatus nextAfter;
    int letterToUnlock;
    const char* sceneAfter;
  };
  // None of these finishes announces a newly opened letter, so letterToUnlock stays -1. In the
  // replay the next letter starts out Locked and still ends InProgress, because the game moves on
  // to it and opens it.
  const Case cases[] = {
      {"the next is open already", 5, LetterStatus::InProgress, LetterStatus::Unlocked, LetterStatus::InProgress, -1,
       "learnAndTraceFirstStage"},
      {"a replay of a completed letter", 5, LetterStatus::Completed, LetterStatus::Locked, LetterStatus::InProgress, -1,
       "learnAndTraceFirstStage"},
      {"the last letter", 26, LetterStatus::InProgress, LetterStatus::Locked, LetterStatus::Locked, -1, "newMainMenu"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // With 9 medals a single right answer finishes the letter.
    ThirdStageGame c(k.letter, 9);
    // The fixture's constructor sets the letter to InProgress, so the case's own status can only
    // be put in afterwards.
    c.letter(k.letter).status = k.before;
    // There is no 27th letter to prepare or to check.
    if (k.letter < 26) c.letter(k.letter + 1).status = k.nextBefore;
    ASSERT_TRUE(c.waitForTurn());
    c.answerRight();
    ASSERT_GE(c.stepUntil([&] { return c->sceneName() != "learnAndTraceThirdStage"; }), 0);
    EXPECT_EQ(c->sceneName(), std::string(k.sceneAfter));
    EXPECT_EQ(c.letter(k.letter).status, LetterStatus::Completed);
    if (k.letter < 26) {
      EXPECT_EQ(c.letter(k.letter + 1).status, k.nextAfter);
    }
    EXPECT_EQ(c.session().letterToUnlock, k.letterToUnlock);
  }
}

TEST(ThirdStageLeaving, TheMenuButtonTakesBackTheMedalsOfAnUnfinishedVisit) {
  // Stage three begins at 7 medals, so any earned in it are lost when the child leaves early: 8
  // and 9 go back to 7, and 7 stays as it is.
  for (int medals : {7, 8, 9}) {
    ThirdStageGame c(6, medals);
    c.step(2);
    auto* m = c->first<learn::learnAndTraceMenuButton>();
    c.tap(m->x, m->y);
    ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
    EXPECT_EQ(c.medals(6), 7) << medals;
    // Reads the progress back from disk, which shows that the lower count was saved and not just
    // changed in memory.
    progress::loadProgressSettings(c.game(), "en");
    EXPECT_EQ(c.medals(6), 7) << medals << ", on disk";
    EXPECT_EQ(c.events().back(), R"(en {"Ff":{"match_letter_with_picture":{"exit":"fail"}}})");
  }
}

TEST(ThirdStageLeaving, LeavingDuringTheApplauseKeepsTheCompletionAndReportsASuccess) {
  ThirdStageGame c(6, 9);
  ASSERT_TRUE(c.waitForTurn());
  c.answerRight();
  ASSERT_GE(c.stepUntil([&] { return c->exists<learn::learnAndTraceThirdStageApplause>(); }), 0);
  auto* m = c->first<learn::learnAndTraceMenuButton>();
  c.tap(m->x, m->y);
  ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
  // Ten seconds is far longer than the finish takes to move on by itself, so a move still pending
  // after leaving would show up here.
  c.step(600);
  EXPECT_EQ(c->sceneName(), "newMainMenu") << "no move on to the next letter";
  EXPECT_EQ(c.letter(6).status, LetterStatus::Completed);
  // The letter was already completed when the button was pressed, so leaving does not take it back
  // to 7 as it would in an unfinished visit.
  EXPECT_EQ(c.medals(6), 10);
  EXPECT_EQ(c.letter(7).status, LetterStatus::JustUnlocked);
  EXPECT_EQ(c.events().back(), R"(en {"Ff":{"match_letter_with_picture":{"exit":"success"}}})");
}

TEST(ThirdStageSound, WithoutSoundTheLetterPopsAfterHalfASecondAndTheFinishWaitsTwo) {
  ThirdStageGame c(2, 9);
  c.settings().set("sound", false);
  // The fixture has already started the stage with the sound on. Starting it again makes the whole
  // scene run silent, and the pointers below must be taken from this second start.
  c->startScene("learnAndTraceThirdStage");
  auto* letter = c->first<learn::learnAndTraceThirdStageLetter>();
  const double rest = letter->xscale;
  // The letter's pop shows as a scale above its resting one. With no voice to wait for, it comes
  // after exactly 30 frames.
  EXPECT_EQ(c.stepUntil([&] { return letter->xscale > rest; }), 30);
  ASSERT_TRUE(c.waitForTurn());
  c.answerRight();
  ASSERT_GE(c.stepUntil([&] { return c->exists<learn::learnAndTraceThirdStageApplause>(); }), 0);
  // The count starts when the applause appears: 120 frames, two seconds, until the current letter
  // becomes 3.
  EXPECT_EQ(c.stepUntil([&] { return c.session().currentLetter == 3; }), 120) << "moves on to the next letter";
  EXPECT_EQ(c.played().size(), 0u);
}

}  // namespace
