// The next button that closes a stage and the menu button of the course's scenes.
#include "core/helpers.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_backdrop.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_menu_button.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "tests/learn/course_fixture.h"

namespace {

using learn::learnAndTraceMenuButton;
using learn::learnAndTraceNextButton;
using learn_testing::CourseGame;

learnAndTraceNextButton* nextButton(CourseGame& c) { return c->first<learnAndTraceNextButton>(); }

// Stage one of letter 2 with its first showing over and the next button's praise about to start.
void stageOneDone(CourseGame& c) {
  learn::goToLearnAndTrace(c.game(), 1);
  c.step(31);
  // stepUntil() gives the frames it took, or a negative number when its limit runs out, hence the
  // checks for at least 0. A failure leaves only this helper, and the calling test runs on.
  ASSERT_GE(c.stepUntil([&] { return !c.session().isFirstRun; }), 0);
}

TEST(NextButton, SitsInTheBottomRightCornerHiddenUntilItsPraiseIsOver) {
  CourseGame c;
  stageOneDone(c);
  auto* b = nextButton(c);
  EXPECT_DOUBLE_EQ(b->x, 1024 - b->width());
  EXPECT_DOUBLE_EQ(b->y, 576 - b->height());
  EXPECT_FALSE(b->visible);
  // A press while it is hidden does nothing, however long the finger stays.
  c.down(b->x, b->y);
  // Twenty frames down and twenty up leave time for a late reaction, so the scene and the shrink
  // timer are looked at only after both.
  c.step(20);
  c.up(b->x, b->y);
  c.step(20);
  EXPECT_EQ(c->sceneName(), "learnAndTraceFirstStage");
  EXPECT_FALSE(b->timerRunning(learnAndTraceNextButton::kShrink));
}

TEST(NextButton, OncePulsingAPressSqueezesItClicksAndMovesTheLetterOn) {
  CourseGame c;
  c.sound("snd_button_click", 5);
  stageOneDone(c);
  auto* b = nextButton(c);
  ASSERT_GE(c.stepUntil([&] { return b->visible; }), 0);
  // The start values lie outside the pulse, so the first frame replaces both. The peaks may fall
  // between two frames, which the tolerance of 0.021 allows for.
  double low = 2, high = 0;
  for (int f = 0; f < 60; ++f) {
    c.step();
    low = std::min(low, b->xscale), high = std::max(high, b->xscale);
  }
  EXPECT_NEAR(low, 0.95, 0.021);
  EXPECT_NEAR(high, 1.05, 0.021);
  c.tap(b->x, b->y);
  double smallest = 2;
  const int frames = c.stepUntil(
      [&] {
        if (c->sceneName() != "learnAndTraceFirstStage") return true;  // the button is gone with its scene
        smallest = std::min(smallest, b->xscale);
        return false;
      },
      100);
  ASSERT_GE(frames, 0);
  EXPECT_LE(smallest, 0.7 + 1e-9);
  EXPECT_EQ(c.timesPlayed("snd_button_click"), 1);
  EXPECT_EQ(c->sceneName(), "room_trace_letter");
  EXPECT_TRUE(c.session().uppercase);
  EXPECT_EQ(c.medals(2), 1);
}

TEST(NextButton, InTheTracingStageItPraisesAndShowsWithoutACandy) {
  for (bool sound : {true, false}) {
    CourseGame c;
    // Whichever of the six praises is picked, it lasts 50 frames, so the moment the button shows
    // does not depend on the choice.
    for (const char* p : {"great", "how_clever", "i_am_impressed", "outstanding", "wonderful", "you_are_the_best"})
      c.sound(std::string("en_") + p, 50);
    c.settings().set("sound", sound);
    c->startScene("room_trace_letter");
    auto* b = c->create<learnAndTraceNextButton>(0, 0);
    b->setTimer(learnAndTraceNextButton::kStartTimer, 30);
    const int shown = c.stepUntil([&] { return b->visible; });
    // With sound the praise decides, 30 + 50 = 80 frames. Without it the wait is fixed, 30 + 180 =
    // 210, where 180 frames are three seconds at 60 a second.
    EXPECT_NEAR(shown, sound ? 30 + 50 : 30 + 180, 1) << (sound ? "praise" : "three quiet seconds");
    EXPECT_EQ(c.played().size(), sound ? 1u : 0u);
    EXPECT_FALSE(c->exists<learn::learnAndTraceFlyingMedal_2>());
  }
}

TEST(MenuButton, LeavesForTheMenuSavingAndUnlocking) {
  for (bool byBackKey : {false, true}) {
    CourseGame c;
    stageOneDone(c);
    auto* m = c->first<learnAndTraceMenuButton>();
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->imageIndex, 0);
    c.letter(2).medal[1] = 1;  // an earned medal must reach the disk
    // The lock is on before the press, so this also shows that the button answers while the
    // interface is locked and that leaving lifts the lock.
    c.session().isInterfaceLocked = true;
    if (byBackKey)
      c.test().back();
    else
      c.tap(m->x, m->y);
    ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
    EXPECT_FALSE(c.session().isInterfaceLocked);
    // Reading the settings back replaces the medal in memory, so the check sees what leaving has
    // saved.
    progress::loadProgressSettings(c.game(), "en");
    EXPECT_EQ(c.letter(2).medal[1], 1) << (byBackKey ? "back key" : "press");
  }
}

TEST(MenuButton, LeavingWhileTheCandyFliesEarnsNothingForTheStage) {
  CourseGame c;
  c.settings().set("sound", false);
  stageOneDone(c);
  EXPECT_TRUE(c.test().storage().exists("roomstarttime.ini")) << "stage one measures its time from its start";
  // From here the candy is in the air but its medal is not yet counted; that happens when it
  // lands.
  ASSERT_GE(c.stepUntil([&] { return c->exists<learn::learnAndTraceFlyingMedal_2>(); }), 0);
  auto* m = c->first<learnAndTraceMenuButton>();
  c.tap(m->x, m->y);
  ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
  // A landing still to come would show up within these 120 frames. Memory is checked first, then
  // the disk.
  c.step(120);
  EXPECT_EQ(c.medals(2), 0);
  progress::loadProgressSettings(c.game(), "en");
  EXPECT_EQ(c.medals(2), 0);
}

TEST(MenuButton, LeavingStageThreeAfterTheTenthMedalCancelsTheMoveOn) {
  // Nine medals are the counter-case: exitbeforeanim must stay 0 there, since only the tenth medal
  // brings a move to the next letter that leaving has to cancel.
  for (int medals : {9, 10}) {
    CourseGame c;
    c.session().currentLetter = 4;
    c.setMedals(4, medals, progress::LetterStatus::InProgress);
    c->startScene("learnAndTraceThirdStage");
    c.step(2);
    auto* m = c->first<learnAndTraceMenuButton>();
    ASSERT_NE(m, nullptr);
    c.tap(m->x, m->y);
    ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
    EXPECT_EQ(c.session().exitbeforeanim, medals == 10 ? 1 : 0);
  }
}

TEST(NextButton, ClicksAtHalfVolumeLikeEveryOtherButton) {
  CourseGame c;
  c.sound("snd_button_click", 5);
  stageOneDone(c);
  auto* b = nextButton(c);
  ASSERT_GE(c.stepUntil([&] { return b->visible; }), 0);
  c.tap(b->x, b->y);
  // This wait also makes sure that there is a click to look at; without one the loop below would
  // check nothing and pass.
  ASSERT_GE(c.stepUntil([&] { return c.timesPlayed("snd_button_click") > 0; }, 60), 0);
  for (const auto& p : c->sounds().plays())
    if (p.name == "snd_button_click") {
      EXPECT_DOUBLE_EQ(p.gain, 0.5);
    }
}

TEST(MenuButton, APressRightAfterTheNextButtonCancelsTheRouting) {
  CourseGame c;
  stageOneDone(c);
  // The next button has just asked the router to move on when the menu button's change of scene comes.
  // (Armed within the frame, after the timers have counted: it would fire in the next one.)
  c.router().setTimer(learn::learnAndTraceController::kRouteTimer, 2);
  core::room_goter(c.game(), "newMainMenu");
  c.step(1);
  ASSERT_EQ(c->sceneName(), "newMainMenu");
  // Sixty frames give a route that had survived the change of scene time to carry the child off
  // again.
  c.step(60);
  EXPECT_EQ(c->sceneName(), "newMainMenu") << "the menu stays";
}

TEST(MenuButton, LeavingStageOneAfterItsMedalLandedIsASuccess) {
  // Both runs leave in the same way; what differs is whether the medal has been counted by then.
  // The last event tells the result: success with one medal, fail with none.
  for (bool landed : {false, true}) {
    CourseGame c;
    c.settings().set("sound", false);
    stageOneDone(c);
    if (landed) {
      ASSERT_GE(c.stepUntil([&] { return c.medals(2) == 1; }), 0);
    }
    auto* m = c->first<learnAndTraceMenuButton>();
    c.tap(m->x, m->y);
    ASSERT_GE(c.stepUntil([&] { return c->sceneName() == "newMainMenu"; }, 60), 0);
    EXPECT_EQ(c.events().back(), landed ? R"(en {"Bb":{"introduce_letter":{"exit":"success"}}})"
                                        : R"(en {"Bb":{"introduce_letter":{"exit":"fail"}}})");
  }
}

TEST(StageScenes, ShowTheBackdropTheMedalRowAndTheWayBack) {
  for (const char* scene : {"learnAndTraceThirdStage"}) {
    CourseGame c;
    c.setMedals(1, 4, progress::LetterStatus::InProgress);
    c->startScene(scene);
    c.step(3);
    EXPECT_TRUE(c->exists<learn::learnAndTraceBackdrop>()) << scene;
    EXPECT_EQ(c->count<learn::obj_learnAndTraceMedal>(), 10) << scene;
    int earned = 0;
    // The comparison adds 1 or 0, so earned counts the medals at image 1: four of the ten, with
    // six places still to fill.
    c->each<learn::obj_learnAndTraceMedal>([&](learn::obj_learnAndTraceMedal& s) { earned += s.imageIndex == 1; });
    EXPECT_EQ(earned, 4);
    EXPECT_TRUE(c->exists<learnAndTraceMenuButton>()) << scene;
  }
}

}  // namespace
