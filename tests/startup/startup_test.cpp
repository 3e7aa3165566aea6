// Start-up from process start to the main menu: the controller, the hub, the run counter and the
// letter lock, driven frame by frame through the real start scene.
#include <gtest/gtest.h>

#include "analytics/obj_analytics.h"
#include "core/helpers.h"
#include "core/session.h"
#include "startup/game_controller.h"
#include "startup/obj_ads_push_new.h"
#include "tests/progress/store_support.h"

namespace {

using namespace store_test;
using testing_support::TestGame;
using testing_support::TestGameOptions;

TestGameOptions wholeGame() { return {.setupGame = true}; }

// One frame is enough, since the start scene hands over to the main menu within it.
void start(TestGame& t) {
  t->startScene("rm_start");
  t.step(1);
}

// A missing file gives "", the same as an empty one.
std::string fileText(TestGame& t, const char* name) { return readBytes(t.dir() / name); }

// Counts how often its scene was made, to see a restart.
struct SceneMarker : engine::Entity {
  // Shared by all scenes and tests of the process and never reset, so tests compare its value
  // before and after.
  static inline int made = 0;
  void onCreate() override { ++made; }
};

// The scene makes just one marker, so each time it is entered `made` goes up by one.
void addStubScene(TestGame& t, const std::string& name) {
  t->addScene({name, 1024, 576, [](engine::Game& g) { g.create<SceneMarker>(0, 0); }});
}

TEST(StartUp, VeryFirstStartReachesTheMainMenuAtTheEndOfTheFirstFrame) {
  TestGame t(wholeGame());
  t->startScene("rm_start");
  EXPECT_EQ(t->sceneName(), "rm_start");
  t.step(1);
  EXPECT_EQ(t->sceneName(), "newMainMenu");
  EXPECT_EQ(fileText(t, "gruns.dat"), "1");
  EXPECT_EQ(fileText(t, "global.lck"), "1");
  EXPECT_TRUE(core::session(t.game()).lck);
  for (const auto& name : storeFileNames()) EXPECT_TRUE(fsys::exists(t.dir() / name)) << name;
  EXPECT_EQ(t->count<startup::gameController>(), 1);
  EXPECT_EQ(t->count<startup::obj_ads_push_new>(), 1);
  EXPECT_EQ(t->count<analytics::obj_analytics>(), 1);
  const auto& s = core::session(t.game());
  EXPECT_EQ(s.language, "en");
  EXPECT_EQ(s.currentLetter, 1);
  EXPECT_EQ(s.letterToUnlock, -1);
  EXPECT_TRUE(s.showrateus);
  t.step(3);
  EXPECT_EQ(t->sceneName(), "newMainMenu") << "the menu is entered once";
}

TEST(StartUp, TenthStartCountsTenRunsAndTenStarts) {
  // Held by pointer so that two runs can exist side by side: the files must be copied before the
  // older game is replaced, because its destructor removes its directory.
  auto previous = std::make_unique<TestGame>(wholeGame());
  start(*previous);
  // The start above is run 1, and these nine bring the total to ten.
  for (int run = 2; run <= 10; ++run) {
    auto next = std::make_unique<TestGame>(wholeGame());
    copyFiles(previous->dir(), next->dir());
    start(*next);
    previous = std::move(next);
  }
  EXPECT_EQ(fileText(*previous, "gruns.dat"), "10");
  EXPECT_EQ(progress::gameProgress(previous->game()).getInt("startCounter"), 10);
  EXPECT_FALSE(core::fs(previous->game()));
}

// Only the digits of the first line count: "x2.3" reads as 23 and becomes 24, "-3" reads as 3 and
// becomes 4, and "12\n99" becomes 13. Text without digits counts as 0.
TEST(StartUp, TheRunCounterReadsOddTextByItsDigits) {
  const struct {
    std::string stored;
    std::string after;
  } cases[] = {
      {" 7 ", "8"},           {"x2.3", "24"},     {"", "1"}, {"-3", "4"}, {"12\n99", "13"},
      {std::string(10240, '9'), "1"},  // more runs than could ever be: counted afresh
      {std::string(10240, 'z'), "1"},
  };
  for (const auto& c : cases) {
    TestGame t(wholeGame());
    // Written after the game is set up but before its first frame, which is when the counter is
    // read.
    writeBytes(t.dir() / "gruns.dat", c.stored);
    start(t);
    // The cut keeps the failure message short for the cases of 10240 characters.
    EXPECT_EQ(fileText(t, "gruns.dat"), c.after) << c.stored.substr(0, 12);
    EXPECT_EQ(t->first<analytics::obj_analytics>()->sessions, c.after);
  }
}

// The lock is on when the digits make a number other than 0, so "x2.3" locks and "off" does not.
// Unlike the run counter, a very long number still counts. An existing empty file means unlocked,
// whereas the very first start, without a file, locks.
TEST(StartUp, TheLetterLockReadsItsFileAndLeavesIt) {
  const struct {
    std::string stored;
    bool lck;
  } cases[] = {
      {"0", false}, {"1", true}, {" 7 ", true}, {"x2.3", true}, {"", false}, {"off", false},
      {std::string(10240, 'a'), false}, {std::string(10240, '1'), true},
  };
  for (const auto& c : cases) {
    TestGame t(wholeGame());
    writeBytes(t.dir() / "global.lck", c.stored);
    start(t);
    EXPECT_EQ(core::session(t.game()).lck, c.lck) << c.stored.substr(0, 12);
    EXPECT_EQ(fileText(t, "global.lck"), c.stored) << "left unchanged";
  }
}

// The start has already brought the counter to 1, so both further calls must leave it there.
TEST(StartUp, StartupSetRaisesTheCounterOncePerProcess) {
  TestGame t(wholeGame());
  start(t);
  startup::startupSet(t.game());
  startup::startupSet(t.game());
  EXPECT_EQ(fileText(t, "gruns.dat"), "1");
}

TEST(StartUp, ASecondControllerLeavesAtOnceAndTouchesNothing) {
  TestGame t(wholeGame());
  start(t);
  t.step(1);  // the consent module's first message is answered and its record written
  auto& s = core::session(t.game());
  // A start sets letter 1 and, here, "en". Other values are put in so that a second initialisation
  // would show.
  s.currentLetter = 7;
  s.language = "ru";
  // Changed in memory only: loading the store again would lose this medal, and saving it would
  // raise the write count.
  progress::gameProgress(t.game()).letter("en", 1)->medal[1] = 1;
  const int writes = t.storage().writeCount();
  t->create<startup::gameController>(0, 0);
  t.step(2);
  EXPECT_EQ(t->count<startup::gameController>(), 1);
  EXPECT_EQ(s.currentLetter, 7);
  EXPECT_EQ(s.language, "ru");
  EXPECT_EQ(progress::gameProgress(t.game()).letter("en", 1)->medal[1], 1);
  EXPECT_EQ(t.storage().writeCount(), writes);
  EXPECT_EQ(t->sceneName(), "newMainMenu");
}

TEST(StartUp, TheControllerChangesScenesOnRequestFromAnyScene) {
  TestGame t(wholeGame());
  addStubScene(t, "room_trace_pick_letter");
  addStubScene(t, "reviewRoom");
  start(t);
  auto* c = startup::controller(t.game());
  ASSERT_NE(c, nullptr);
  c->setTimer(startup::gameController::kToPickLetter, 2);
  // The timer is set to 2, so the first frame must still show the menu and the second one makes
  // the change.
  t.step(1);
  EXPECT_EQ(t->sceneName(), "newMainMenu");
  t.step(1);
  EXPECT_EQ(t->sceneName(), "room_trace_pick_letter");
  core::room_goter(t.game(), "reviewRoom");
  t.step(1);
  ASSERT_EQ(t->sceneName(), "reviewRoom");
  // The controller is looked up again after the scene changes, so the test does not lean on the
  // earlier pointer.
  startup::controller(t.game())->setTimer(startup::gameController::kToMainMenu, 1);
  t.step(1);
  EXPECT_EQ(t->sceneName(), "newMainMenu");
}

TEST(StartUp, ResumingRestartsOnlyTheParentsCorner) {
  TestGame t(wholeGame());
  addStubScene(t, "pc_andr");
  addStubScene(t, "reviewRoom");
  start(t);
  for (const char* scene : {"reviewRoom", "pc_andr"}) {
    core::room_goter(t.game(), scene);
    t.step(1);
    ASSERT_EQ(t->sceneName(), scene);
    // Taken after the scene was entered, so the difference counts only a restart.
    const int before = SceneMarker::made;
    engine::AsyncEvent resume;
    resume.name = "afterResume";
    t->postAsync(resume);
    t.step(1);
    // A restart ends in the same scene, so its name cannot reveal one; the marker made anew does.
    EXPECT_EQ(SceneMarker::made - before, std::string(scene) == "pc_andr" ? 1 : 0) << scene;
    EXPECT_EQ(t->sceneName(), scene);
  }
}

TEST(StartUp, AStorageThatCannotBeWrittenStillStartsTheGame) {
  TestGame t(wholeGame());
  // Has to come before the start, whose first frame already writes files.
  t.storage().setWritable(false);
  start(t);
  EXPECT_EQ(t->sceneName(), "newMainMenu");
  EXPECT_TRUE(t.storage().list("").empty());
  // The log can be searched because TestGame tells it to keep its lines.
  EXPECT_TRUE(t->log().contains("cannot write gruns.dat"));
  EXPECT_TRUE(t->log().contains("store: cannot write config_new.bin"));
  // The lock is on as in any first start, though its file could not be written.
  EXPECT_TRUE(core::session(t.game()).lck);
}

TEST(StartUp, TheControllerFreesTheStreamCacheWhenItGoes) {
  TestGame t(wholeGame());
  start(t);
  // Put in by hand so that the cache surely holds something; otherwise the check for emptiness
  // could pass without any cleaning.
  core::session(t.game()).loadedSounds["voice/a.ogg"] = -1;
  startup::controller(t.game())->destroy();
  t.step(1);
  EXPECT_TRUE(core::session(t.game()).loadedSounds.empty());
}

}  // namespace
