// Opening a letter and the router's choice of stage by the letter's medals.
#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_controller.h"
#include "tests/learn/course_fixture.h"

namespace {

using progress::LetterStatus;
using learn_testing::CourseGame;

constexpr int kOpenDelay = 30;  // half a second

TEST(Router, AFreshLetterFromTheMenuReachesStageOneHalfASecondLater) {
  CourseGame c;
  c.session().isMenuButtonsBlocked = true;
  // The argument counts letters from 0, as do the stored carousel position and current_letter(),
  // while currentLetter and c.letter() count from 1. Opening 0 therefore gives currentLetter 1.
  // Everything checked before the first step happens inside this call; only the change of scene
  // waits.
  learn::goToLearnAndTrace(c.game(), 0);
  EXPECT_EQ(c.letter(1).status, LetterStatus::InProgress);
  EXPECT_EQ(c.settings().getInt("en_last_letter"), 0);
  EXPECT_EQ(c.session().currentLetter, 1);
  EXPECT_EQ(c.session().current_letter(), 0);
  EXPECT_FALSE(c.session().isMenuButtonsBlocked);
  EXPECT_EQ(c.events(), (std::vector<std::string>{R"(start_session {"main_menu":{"exit":{"en":"Aa"}}})"}));
  // The choice is on disk at once.
  EXPECT_TRUE(c.test().storage().exists("en_1.bin"));

  // After 29 of the 30 frames the menu must still be showing, and the next step makes the change.
  // The stage's enter event comes with the scene, not with the press.
  c.step(kOpenDelay - 1);
  EXPECT_EQ(c->sceneName(), "newMainMenu");
  c.step(1);
  EXPECT_EQ(c->sceneName(), "learnAndTraceFirstStage");
  EXPECT_EQ(c.events().back(), R"(en {"Aa":{"introduce_letter":"enter"}})");
}

TEST(Router, TheCarouselPositionIsStoredOnlyFromTheMenu) {
  CourseGame c;
  // Opening index 6 from a stage must leave this 4 alone, even though the current letter does
  // become 7.
  c.settings().set("en_last_letter", 4);
  c->startScene("learnAndTraceThirdStage");
  learn::goToLearnAndTrace(c.game(), 6);
  EXPECT_EQ(c.settings().getInt("en_last_letter"), 4);
  EXPECT_EQ(c.session().currentLetter, 7);
  for (const auto& e : c.events()) EXPECT_EQ(e.find("main_menu"), std::string::npos) << "no menu exit event outside the menu";
}

TEST(Router, TheFirstSessionReportsTheMenuExitAsFirstSession) {
  CourseGame c;
  // A start counter of 1 marks the first session. The menu exit is then sent under the other event
  // name instead of start_session, not in addition to it.
  c.settings().set("startCounter", 1);
  learn::goToLearnAndTrace(c.game(), 2);
  EXPECT_EQ(c.events(), (std::vector<std::string>{R"(first_session {"main_menu":{"exit":{"en":"Cc"}}})"}));
}

// By medals, from the main menu: where the letter goes and what it looks like afterwards.
TEST(Router, RoutesByTheLettersMedals) {
  struct Case {
    int medals;
    LetterStatus status;
    const char* scene;
    bool uppercase;
    int medalsAfter;
    LetterStatus statusAfter;
  };
  // The medals pick the stage: none gives stage one, 1 and 2 trace the uppercase letter, 3 to 6
  // the lowercase one, and 7 to 9 go to stage three. At ten the status decides. Only a replay of a
  // completed letter clears its medals, and it keeps the Completed status while doing so.
  const Case cases[] = {
      {0, LetterStatus::Unlocked, "learnAndTraceFirstStage", true, 0, LetterStatus::InProgress},
      {1, LetterStatus::InProgress, "room_trace_letter", true, 1, LetterStatus::InProgress},
      {2, LetterStatus::InProgress, "room_trace_letter", true, 2, LetterStatus::InProgress},
      {3, LetterStatus::InProgress, "room_trace_letter", false, 3, LetterStatus::InProgress},
      {6, LetterStatus::InProgress, "room_trace_letter", false, 6, LetterStatus::InProgress},
      {7, LetterStatus::Completed, "learnAndTraceThirdStage", true, 7, LetterStatus::Completed},
      {9, LetterStatus::InProgress, "learnAndTraceThirdStage", true, 9, LetterStatus::InProgress},
      // A completed letter with every medal starts over.
      {10, LetterStatus::Completed, "learnAndTraceFirstStage", true, 0, LetterStatus::Completed},
      // Ten medals but not completed (the child left before the finish): completed in place.
      {10, LetterStatus::InProgress, "newMainMenu", true, 10, LetterStatus::Completed},
  };
  for (const auto& k : cases) {
    CourseGame c;
    c.setMedals(3, k.medals, k.status);
    // The flag starts out as the opposite of what is expected, so a router that left it alone
    // would fail.
    c.session().uppercase = !k.uppercase;
    learn::goToLearnAndTrace(c.game(), 2);
    c.step(kOpenDelay + 1);
    SCOPED_TRACE(::testing::Message() << k.medals << " medals");
    EXPECT_EQ(c->sceneName(), k.scene);
    // The letter's case matters only to tracing, so it is not checked for the other scenes.
    if (std::string(k.scene) == "room_trace_letter") {
      EXPECT_EQ(c.session().uppercase, k.uppercase);
    }
    EXPECT_EQ(c.medals(3), k.medalsAfter);
    EXPECT_EQ(c.letter(3).status, k.statusAfter);
    // Routed from the menu: no stage is reported as finished.
    for (const auto& e : c.events()) EXPECT_EQ(e.find("success"), std::string::npos) << e;
  }
}

TEST(Router, CompletingInPlaceOpensTheNextLetterWhenAllEarlierOnesAreDone) {
  struct Case {
    int letter;
    bool earlierDone;
    int expectUnlocked;  // the letter that becomes JustUnlocked, 0 for none
    int letterToUnlock;
  };
  // letterToUnlock tells the menu which letter has just opened, and -1 means none. Completing
  // letter 3 opens 4 only when 1 and 2 are completed.
  const Case cases[] = {
      {3, true, 4, 4}, {3, false, 0, -1}, {26, true, 0, -1},  // the last letter: nothing is left to open
  };
  for (const auto& k : cases) {
    CourseGame c;
    // The earlier letters get ten medals in both cases and differ only in status, which shows that
    // the status, not the medal count, lets the next letter open.
    for (int n = 1; n < k.letter; ++n)
      c.setMedals(n, 10, k.earlierDone ? LetterStatus::Completed : LetterStatus::InProgress);
    c.setMedals(k.letter, 10, LetterStatus::InProgress);
    learn::goToLearnAndTrace(c.game(), k.letter - 1);
    c.step(kOpenDelay + 1);
    SCOPED_TRACE(::testing::Message() << "letter " << k.letter << (k.earlierDone ? ", earlier done" : ""));
    EXPECT_EQ(c->sceneName(), "newMainMenu");
    EXPECT_EQ(c.letter(k.letter).status, LetterStatus::Completed);
    EXPECT_EQ(c.session().letterToUnlock, k.letterToUnlock);
    // Looks at every later letter up to the 26th, so opening one too many would be noticed as
    // well.
    for (int n = k.letter + 1; n <= 26; ++n)
      EXPECT_EQ(c.letter(n).status, n == k.expectUnlocked ? LetterStatus::JustUnlocked : LetterStatus::Locked) << n;
  }
}

TEST(Router, TheNextLetterToOpenIsTheFirstLockedOneFromLetterTwo) {
  CourseGame c;
  // Letters 1..4 done, 5 open already, 6 locked: completing 4 again opens 6, not 5.
  for (int n = 1; n <= 3; ++n) c.setMedals(n, 10, LetterStatus::Completed);
  c.setMedals(5, 0, LetterStatus::Unlocked);
  c.setMedals(4, 10, LetterStatus::InProgress);
  learn::goToLearnAndTrace(c.game(), 3);
  c.step(kOpenDelay + 1);
  EXPECT_EQ(c.letter(5).status, LetterStatus::Unlocked);
  EXPECT_EQ(c.letter(6).status, LetterStatus::JustUnlocked);
  EXPECT_EQ(c.session().letterToUnlock, 6);
}

TEST(Router, WithTheLetterLockOffAnyLetterOpensCompleted) {
  CourseGame c;
  // With lck off the letter is marked Completed as soon as it is opened. It still has no medals,
  // so it goes to stage one, and the routing must not set it back to InProgress.
  c.session().lck = false;
  learn::goToLearnAndTrace(c.game(), 9);
  EXPECT_EQ(c.letter(10).status, LetterStatus::Completed);
  c.step(kOpenDelay + 1);
  EXPECT_EQ(c->sceneName(), "learnAndTraceFirstStage");
  EXPECT_EQ(c.letter(10).status, LetterStatus::Completed);
}

TEST(Router, MovingOnFromAStageReportsItsSuccess) {
  struct Case {
    const char* from;
    int medals;
    const char* stage;  // reported as finished, "" for none
    const char* to;
  };
  const Case cases[] = {
      {"learnAndTraceFirstStage", 1, "introduce_letter", "room_trace_letter"},
      {"room_trace_letter", 4, "", "room_trace_letter"},
      {"room_trace_letter", 7, "draw_letter", "learnAndTraceThirdStage"},
  };
  // Every move is played twice, in a later session and in the first one, because the first session
  // reports each success under two names.
  for (bool first : {false, true})
    for (const auto& k : cases) {
      CourseGame c;
      if (first) c.settings().set("startCounter", 1);
      c.session().currentLetter = 2;
      c->startScene(k.from);
      c.step(2);
      // The medals are given once the scene is running, as if they had been earned there. The
      // router then compares the scene it is leaving with the stage the medals lead to: four
      // medals keep the child in tracing, so nothing is finished and nothing is reported.
      c.setMedals(2, k.medals, LetterStatus::InProgress);
      // Starting the scene may already have sent events. Remembering the count keeps them out of
      // the comparison.
      const auto before = c.events().size();
      // Sets off the router as a finished stage would: the timer runs out on the next step, and
      // the second step lets the new scene start.
      learn::router(c.game()).setTimer(learn::learnAndTraceController::kRouteTimer, 1);
      c.step(2);
      SCOPED_TRACE(::testing::Message() << k.from << " with " << k.medals << (first ? ", first session" : ""));
      EXPECT_EQ(c->sceneName(), k.to);
      const auto all = c.events();
      std::vector<std::string> reported(all.begin() + before, all.end());
      std::vector<std::string> expected;
      if (*k.stage) {
        const std::string tail = std::string(R"({"Bb":{")") + k.stage + R"(":{"exit":"success"}}})";
        // The first-session event comes before the ordinary one, and both carry the same
        // attributes. The comparison below checks this order too.
        if (first) expected.push_back("first_session_en " + tail);
        expected.push_back("en " + tail);
      }
      // Stage one's own enter event of the new scene is not part of this check.
      std::erase_if(reported, [](const std::string& e) { return e.find("enter") != std::string::npos; });
      EXPECT_EQ(reported, expected);
    }
}

TEST(Router, LeavingStageThreeThroughTheRouterStartsTheNextLetterFromScratch) {
  CourseGame c;
  c.setMedals(4, 10, LetterStatus::Completed);
  c.session().currentLetter = 4;
  c->startScene("learnAndTraceThirdStage");
  // Letter 4 is completed with all ten medals, so routing it again counts as a replay: its medals
  // are cleared and stage one opens.
  learn::router(c.game()).setTimer(learn::learnAndTraceController::kRouteTimer, 1);
  c.step(2);
  EXPECT_EQ(c.medals(4), 0);
  EXPECT_EQ(c->sceneName(), "learnAndTraceFirstStage");
}

TEST(Router, OpeningALetterStopsThePickGridsBubbles) {
  CourseGame c;
  c.sound("snd_learn_and_trace_bubble_mass", 60);
  learn::startBubbleSound(c.game());
  const auto voice = learn::courseState(c.game()).bubbleVoice;
  ASSERT_GE(voice, 0);
  learn::courseState(c.game()).learnAndTraceAlphabetBubbles = true;
  learn::goToLearnAndTrace(c.game(), 0);
  EXPECT_FALSE(learn::courseState(c.game()).learnAndTraceAlphabetBubbles);
  // The flag drops at once, but the sound plays on through the half second before the stage opens
  // and is stopped by the time the new scene is up.
  EXPECT_TRUE(c->audio().isPlaying(voice));
  c.step(kOpenDelay + 1);
  EXPECT_FALSE(c->audio().isPlaying(voice));
}

TEST(Router, TheBubbleLoopIsReportedWhenItIsMissing) {
  CourseGame c;
  // No sound was registered in this game, so there is nothing to play. The call must log that and
  // leave the voice at -1, the value for no voice.
  learn::startBubbleSound(c.game());
  EXPECT_TRUE(c->log().contains("Bubble's sound can't be found!"));
  EXPECT_EQ(learn::courseState(c.game()).bubbleVoice, -1);
}

TEST(Router, ThePickGridPromptsFollowTheSoundSwitch) {
  for (bool sound : {true, false}) {
    CourseGame c;
    c.sound("en_choose_a_letter", 40);
    c.sound("en_choose_the_next_letter", 40);
    c.settings().set("sound", sound);
    auto& r = learn::router(c.game());
    r.setTimer(learn::learnAndTraceController::kChooseLetterTimer, 1);
    r.setTimer(learn::learnAndTraceController::kChooseNextLetterTimer, 3);
    // The first prompt starts on frame 1 and lasts 40 frames, so the second, due on frame 3, is
    // held back until about frame 41. Forty-five frames cover both.
    c.step(45);  // the second waits for the first to end
    const std::vector<std::string> expected =
        sound ? std::vector<std::string>{"en_choose_a_letter", "en_choose_the_next_letter"}
              : std::vector<std::string>{};
    EXPECT_EQ(c.played(), expected);
  }
}

TEST(Router, TheRouterOutlivesEveryScene) {
  CourseGame c;
  auto* r = &learn::router(c.game());
  learn::goToLearnAndTrace(c.game(), 0);
  c.step(kOpenDelay + 1);
  // The scene changes on the next step. After the trip to stage one and back, the same object must
  // answer and no second router may have been created.
  c->gotoScene("newMainMenu");
  c.step(1);
  EXPECT_EQ(&learn::router(c.game()), r);
  EXPECT_EQ(c->count<learn::learnAndTraceController>(), 1);
}

}  // namespace
