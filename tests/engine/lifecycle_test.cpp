// The frame's order, timers, destruction, scenes and persistence.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Entities write down which hooks ran, and in which frame, and the tests compare those notes after
// stepping a TestGame. Some notes go to this journal, which hooks and tests both reach through the
// game's service<Journal>(), so its lines stand in call order across entities. Others stay in
// fields of the entity, which a test may read only while that entity is still alive. Frames count
// from 0, so the first step() is frame 0.
struct Journal {
  std::vector<std::string> lines;
};

class Recorder : public engine::Entity {
 public:
  std::string tag;
  void note(const std::string& what) { game().service<Journal>().lines.push_back(tag + ":" + what); }
  void onBeginFrame() override { note("begin"); }
  void onTimer(int n) override { note("timer" + std::to_string(n)); }
  void onStep() override { note("step"); }
  void onEndStep() override { note("end"); }
  void onSceneStart() override { note("start"); }
  void onSceneEnd() override { note("sceneEnd"); }
  void onDestroy() override { note("destroyed"); }
};

TEST(Lifecycle, OneFrameRunsItsHooksInOrder) {
  TestGame t;
  t->addScene({"s", 1024, 576, [](engine::Game& g) { g.create<Recorder>(0, 0)->tag = "a"; }});
  t->startScene("s");
  auto* a = t->first<Recorder>();
  a->setTimer(0, 1);
  // Starting the scene has already noted "a:start"; clearing leaves just the lines of the one
  // frame under test.
  t->service<Journal>().lines.clear();
  t.step();
  EXPECT_EQ(t->service<Journal>().lines, (std::vector<std::string>{"a:begin", "a:timer0", "a:step", "a:end"}));
}

class Rearming : public engine::Entity {
 public:
  std::vector<std::pair<std::uint64_t, int>> fired;
  int rearms = 2;
  void onTimer(int n) override {
    fired.push_back({game().frame(), n});
    // The test of n comes first, so other timers do not use up a re-arm. With two re-arms, timer 3
    // fires three times.
    if (n == 3 && rearms-- > 0) setTimer(3, 2);
  }
};

TEST(Timers, FireInIndexOrderAfterTheirFramesAndRearmInsideTheirHook) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<Rearming>(0, 0);
  EXPECT_EQ(e->timer[0], -1);  // idle at creation
  // Timer 5 is set before timer 3 on purpose: both are due in frame 0, and the lower index must
  // still fire first.
  e->setTimer(5, 1);
  e->setTimer(3, 1);
  e->setTimer(11, 3);
  t.step(8);
  // Set between frames, a count of 1 fires in the next frame, 0, and a count of 3 in frame 2.
  // Re-armed with 2 inside its hook, timer 3 fires at 0 + 2 = 2 and 2 + 2 = 4.
  const std::vector<std::pair<std::uint64_t, int>> want{{0, 3}, {0, 5}, {2, 3}, {2, 11}, {4, 3}};
  EXPECT_EQ(e->fired, want);
  EXPECT_EQ(e->timer[3], -1);
}

class Chain : public engine::Entity {
 public:
  Chain* other = nullptr;
  std::vector<std::pair<std::uint64_t, int>> fired;
  void onTimer(int n) override {
    fired.push_back({game().frame(), n});
    // Timer 4 comes after timer 0 in the same pass, so a plain countdown would take one off at
    // once and fire it in frame 1 instead of 2.
    if (n == 0) setTimer(4, 2);               // a later timer of the same entity
    if (n == 0 && other) other->setTimer(1, 2);  // a timer of an entity met later
  }
};

TEST(Timers, ATimerSetByAnotherHookWaitsItsFullCount) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* first = t->create<Chain>(0, 0);
  // Created second, so its timers are reached after those of the first entity; that order is what
  // the test relies on.
  auto* second = t->create<Chain>(0, 0);
  first->other = second;
  first->setTimer(0, 1);
  t.step(4);
  EXPECT_EQ(first->fired, (std::vector<std::pair<std::uint64_t, int>>{{0, 0}, {2, 4}}));
  EXPECT_EQ(second->fired, (std::vector<std::pair<std::uint64_t, int>>{{2, 1}}));
}

// A timer due in this frame and re-armed by a hook that ran before its own turn waits its new count:
// the earlier hook may belong to the same entity (a lower timer) or to one met earlier.
TEST(Timers, ADueTimerReArmedByAnEarlierHookOfTheFrameDoesNotFire) {
  struct Rearmer : engine::Entity {
    engine::Entity* target = nullptr;
    int targetTimer = 0;
    std::vector<std::pair<std::uint64_t, int>> fired;
    void onTimer(int n) override {
      fired.push_back({game().frame(), n});
      // Only timer 0 re-arms, and only on an entity with a target, so timer 7 does not start
      // itself again.
      if (n == 0 && target) target->setTimer(targetTimer, 3);
    }
  };
  const struct {
    const char* name;
    bool sameEntity;
  } cases[] = {{"a lower timer of the same entity", true}, {"an entity met earlier", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t->addScene({"s", 1024, 576, nullptr});
    t->startScene("s");
    auto* first = t->create<Rearmer>(0, 0);
    auto* second = t->create<Rearmer>(0, 0);
    Rearmer* due = c.sameEntity ? first : second;
    first->target = due;
    first->targetTimer = 7;
    // Set before frame 0, a count of 2 comes due in frame 1.
    first->setTimer(0, 2);
    due->setTimer(7, 2);  // due in the same frame as timer 0
    t.step(6);
    // Re-armed in frame 1 with 3, timer 7 fires in frame 1 + 3 = 4, which the six steps (frames 0
    // to 5) cover.
    const std::vector<std::pair<std::uint64_t, int>> want7{{4, 7}};
    std::vector<std::pair<std::uint64_t, int>> got7;
    // When both timers belong to one entity, its list also holds timer 0, so that entry is
    // filtered out.
    for (const auto& f : due->fired)
      if (f.second == 7) got7.push_back(f);
    EXPECT_EQ(got7, want7) << "not in frame 1 with timer 0, but 3 frames after it was re-armed";
    EXPECT_EQ(first->fired.front(), (std::pair<std::uint64_t, int>{1, 0}));
  }
}

// n frames mean n frames wherever a timer is set: by a press or another begin-frame hook (before
// the frame's countdown), by an answer or by a step hook.
TEST(Timers, NFramesWhereverTheTimerIsSet) {
  enum class Where { BeginFrame, Async, Step };
  struct Setter : engine::Entity {
    Where where = Where::Step;
    std::uint64_t armedAt = 0, firedAt = 0;
    bool armed = false;
    void arm() {
      // The begin-frame and step hooks run in each frame. Without this guard they would set the
      // timer anew each time and it would never run out.
      if (armed) return;
      armed = true, armedAt = game().frame();
      setTimer(3, 5);
    }
    void onBeginFrame() override {
      if (where == Where::BeginFrame) arm();
    }
    void onAsync(const engine::AsyncEvent&) override {
      if (where == Where::Async) arm();
    }
    void onStep() override {
      if (where == Where::Step) arm();
    }
    void onTimer(int) override { firedAt = game().frame(); }
  };
  const struct {
    const char* name;
    Where where;
  } cases[] = {{"begin frame", Where::BeginFrame}, {"answer", Where::Async}, {"step", Where::Step}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    // The place is chosen while the scene is being built, before any hook of the first frame could
    // call arm().
    t->addScene({"s", 1024, 576, [&c](engine::Game& g) {
                   auto* e = g.create<Setter>(0, 0);
                   e->where = c.where;
                 }});
    t->startScene("s");
    t.step(1);
    // Posted after frame 0, so this case arms later than the other two; the check is therefore
    // relative to armedAt.
    if (c.where == Where::Async) t->postAsync({});
    t.step(12);
    const auto* e = t->first<Setter>();
    ASSERT_TRUE(e && e->armed);
    EXPECT_EQ(e->firedAt, e->armedAt + 5) << "armed in one frame, it fires 5 frames later";
  }
}

class Destroyer : public engine::Entity {
 public:
  void onStep() override {
    // Destroys every other entity, itself included, while the runtime iterates.
    game().each<engine::Entity>([](engine::Entity& e) { e.destroy(); });
  }
};
class Counter : public engine::Entity {
 public:
  void onStep() override { game().service<Journal>().lines.emplace_back("counted"); }
};

TEST(Destruction, IsSafeWhileIteratingAndStopsHooksAtOnce) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  t->create<Counter>(0, 0);
  // Creation order matters here: the destroyer must stand between the two counters.
  t->create<Destroyer>(0, 0);
  auto* later = t->create<Counter>(0, 0);
  // The id is copied now because the entity is freed during the step, and the pointer must not be
  // used after it.
  const auto id = later->id();
  t.step();
  // The first counter ran before the destroyer; the later one was destroyed before its turn.
  EXPECT_EQ(t->service<Journal>().lines.size(), 1u);
  EXPECT_FALSE(t->isAlive(id));
  EXPECT_EQ(t->entityCount(), 0u);
  t.step();
  EXPECT_EQ(t->service<Journal>().lines.size(), 1u);
}

class Mover : public engine::Entity {
 public:
  void onStep() override {
    // This only asks for the change: the next line still sees the old scene's name, and the switch
    // comes when frame 1 is over.
    if (game().frame() == 1) game().gotoScene("second");
    game().service<Journal>().lines.push_back("step in " + game().sceneName());
  }
};

TEST(Scenes, ChangeAtTheEndOfTheFrameKeepingPersistentEntities) {
  TestGame t;
  t->addScene({"first", 1024, 576, [](engine::Game& g) {
                 g.create<Mover>(0, 0);
                 auto* keeper = g.create<Recorder>(0, 0);
                 keeper->tag = "keeper";
                 keeper->persistent = true;
               }});
  t->addScene({"second", 800, 600, [](engine::Game& g) { g.create<Recorder>(0, 0)->tag = "fresh"; }});
  t->startScene("first");
  t.step(2);
  EXPECT_EQ(t->sceneName(), "second");
  EXPECT_EQ(t->previousSceneName(), "first");
  EXPECT_EQ(t->sceneWidth(), 800);
  EXPECT_FALSE(t->exists<Mover>());
  const auto& lines = t->service<Journal>().lines;
  // The frame that asked for the change finished in the old scene, then the scene hooks ran.
  auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
  // If the sceneEnd line were missing, at() would give the list's size and this check would pass.
  // The search below would then start at the end, find nothing and fail.
  EXPECT_LT(at("step in first"), at("keeper:sceneEnd"));
  // The keeper also noted a start when the first scene began, so the search begins at its sceneEnd
  // to find the second one.
  const auto restart = std::find(lines.begin() + at("keeper:sceneEnd"), lines.end(), "keeper:start");
  EXPECT_NE(restart, lines.end());
  EXPECT_NE(at("fresh:start"), static_cast<long>(lines.size()));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "keeper:destroyed"), 0);
  // The kept recorder and the one the second scene created.
  EXPECT_EQ(t->count<Recorder>(), 2);
}

TEST(Scenes, UnknownSceneIsLoggedAndIgnored) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  t->gotoScene("nowhere");
  // The request is dealt with in a frame, so one has to run before the scene and the log are
  // checked.
  t.step();
  EXPECT_EQ(t->sceneName(), "s");
  EXPECT_TRUE(t->log().contains("no such scene: nowhere"));
}

class Ender : public engine::Entity {
 public:
  bool ended = false;
  void onGameEnd() override { ended = true; }
};

TEST(Game, EndRunsTheGameEndHooksAndStopsTheLoop) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<Ender>(0, 0);
  t->end();
  t.step();
  EXPECT_TRUE(e->ended);
  EXPECT_FALSE(t->running());
}

class Listener : public engine::Entity {
 public:
  std::vector<std::string> heard;
  void onAsync(const engine::AsyncEvent& e) override { heard.push_back(e.name); }
};

TEST(Game, ComingBackFromTheBackgroundIsANotificationForEveryEntity) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* a = t->create<Listener>(0, 0);
  auto* b = t->create<Listener>(0, 0);
  platform::headless::ScriptEvent ev;
  // The event is placed one frame past the input's current one, so it falls within the two steps.
  // The lists must hold exactly one entry, so hearing it twice would fail too.
  ev.frame = t.parts().input->frame() + 1;
  ev.kind = platform::headless::ScriptEvent::Kind::Resume;
  t.parts().input->add(ev);
  t.step(2);
  EXPECT_EQ(a->heard, std::vector<std::string>{"afterResume"});
  EXPECT_EQ(b->heard, std::vector<std::string>{"afterResume"});
}

// An entity's memory goes at the frame's end; its destructor may look at the game's entities, and
// finds only whole ones: the living, never a slot emptied while the list was being compacted.
class Census : public engine::Entity {
 public:
  std::vector<std::size_t>* seen = nullptr;
  ~Census() override {
    // Entities without a list stay silent, so survivors freed along with the game add nothing.
    if (seen) seen->push_back(game().entityCount());
  }
};

// Destroyed in a hook, an entity waits in the queue, still listed, until the frame's hooks are over;
// one that a destructor destroys goes in the same frame.
class Watcher : public engine::Entity {
 public:
  engine::Entity* victim = nullptr;
  std::size_t listedAtEndStep = 0, queuedAtEndStep = 0;
  void onStep() override {
    // The pointer is cleared as it is used: the victim is freed at the frame's end, and a later
    // step must not touch it again.
    if (victim) std::exchange(victim, nullptr)->destroy();
  }
  void onEndStep() override {
    // Read in the last hook, when the victim is already destroyed but not yet freed. The listing
    // still includes it, while entityCount() leaves it out.
    listedAtEndStep = game().entities().size();
    queuedAtEndStep = game().queuedForFreeing();
  }
};
class TakesAnotherAlong : public engine::Entity {
 public:
  engine::Entity* other = nullptr;
  std::vector<std::size_t>* seen = nullptr;
  ~TakesAnotherAlong() override {
    // The count is taken before the other entity is destroyed; the reverse order would note one
    // fewer.
    if (seen) seen->push_back(game().entityCount());
    if (other) other->destroy();
  }
};

TEST(Lifecycle, TheDestroyedAreQueuedUntilTheFramesHooksAreOver) {
  // Declared before the game so that it outlives the entities that hold its address: locals are
  // destroyed in reverse order.
  std::vector<std::size_t> seen;
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* watcher = t->create<Watcher>(0, 0);
  auto* doomed = t->create<TakesAnotherAlong>(0, 0);
  auto* alongside = t->create<TakesAnotherAlong>(0, 0);
  t->create<Census>(0, 0);
  doomed->other = alongside;
  doomed->seen = alongside->seen = &seen;
  watcher->victim = doomed;
  t.step();
  EXPECT_EQ(watcher->listedAtEndStep, 4u) << "still listed through the last hook";
  EXPECT_EQ(watcher->queuedAtEndStep, 1u);
  EXPECT_EQ(t->queuedForFreeing(), 0u);
  EXPECT_EQ(t->entities().size(), 2u) << "the one its destructor destroyed went in the same frame";
  // Of four entities, the first destructor sees three living: the watcher, the one alongside and
  // the census. It then destroys the one alongside, whose own destructor sees two.
  EXPECT_EQ(seen, (std::vector<std::size_t>{3, 2})) << "each destructor sees the living, all whole";
}

TEST(Lifecycle, DestructorsOfTheDeadSeeAWholeList) {
  std::vector<std::size_t> seen;
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  std::vector<Census*> made;
  for (int i = 0; i < 6; ++i) made.push_back(t->create<Census>(0, 0));
  // The picks cover the front of the list and two neighbours, with survivors between and after
  // them.
  for (int i : {0, 2, 3}) {
    made[i]->seen = &seen;
    made[i]->destroy();
  }
  t.step();
  // All three were destroyed before any was freed, so each destructor counts 6 - 3 = 3, not a
  // falling number.
  EXPECT_EQ(seen, (std::vector<std::size_t>{3, 3, 3}));
  EXPECT_EQ(t->count<Census>(), 3);
}

}  // namespace
