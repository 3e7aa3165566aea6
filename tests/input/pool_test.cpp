// The touch pool's dispatch, frame by frame: who wins a press, who hears a release, the back key.
#include "input/obj_press.h"
#include "tests/input/touch_fixture.h"

namespace input_testing {
namespace {

// Feeds finger and back-key events to the pool and compares the exact list of hooks each entity
// receives. Events queued between steps are handled by the next run(), which clears the log first,
// so each expected list covers just those frames, and its order matters. Ownership shows in
// mt_devId_p, which holds the finger's number while an entity is held and -1 otherwise. The later
// tests follow the back key, whose receiver is picked in one frame and called in the next.
TEST_F(TouchTest, PressFollowAndReleaseOverTheEntity) {
  Probe* a = probe("a", 200, 200);
  game.down(0, 210, 190);
  EXPECT_EQ(run(), (Hooks{"a pressed"}));
  EXPECT_EQ(a->mt_devId_p, 0);
  EXPECT_DOUBLE_EQ(a->mt_mouse_x, 210);
  EXPECT_DOUBLE_EQ(a->mt_mouse_y, 190);

  game.move(0, 230, 220);  // still over it
  EXPECT_EQ(run(), Hooks{});
  EXPECT_DOUBLE_EQ(a->mt_mouse_x, 230);
  EXPECT_DOUBLE_EQ(a->mt_mouse_y, 220);

  game.up(0, 231, 221);
  EXPECT_EQ(run(), (Hooks{"a released", "a global release"}));
  EXPECT_EQ(a->mt_devId_p, -1);
}

// onReleased needs the finger to be over the entity when it lifts. The global release goes to the
// owner wherever the finger is, and ownership ends either way.
TEST_F(TouchTest, FingerSlidOffGetsGlobalReleaseOnly) {
  Probe* a = probe("a", 200, 200);
  game.down(0, 200, 200);
  run();
  game.move(0, 600, 400);
  run();
  EXPECT_DOUBLE_EQ(a->mt_mouse_x, 600) << "an owner follows its finger off the entity";
  game.up(0, 600, 400);
  EXPECT_EQ(run(), (Hooks{"a global release"}));
  EXPECT_EQ(a->mt_devId_p, -1);
}

// Both fingers go down before a single step, so the pool must choose one press. Depth decides
// first, with the smaller in front; at equal depth the entity created first wins, whichever finger
// is on it.
TEST_F(TouchTest, OnePressPerFrameGoesToTheFrontmost) {
  struct Case {
    const char* what;
    double depthA, depthB;
    int fingerOnA, fingerOnB;
    const char* winner;
  };
  const Case cases[] = {
      {"b in front", 0, -10, 0, 1, "b"},
      {"a in front", -10, 0, 0, 1, "a"},
      {"equal depth: first made", 5, 5, 1, 0, "a"},
      {"equal depth, fingers swapped", 5, 5, 0, 1, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // a and b overlap at (250, 200); each finger lands on one of them alone or on the overlap.
    Probe* a = probe("a", 200, 200, c.depthA);
    Probe* b = probe("b", 280, 200, c.depthB);
    // The boxes span x 150 to 250 and 230 to 330, so 170 touches a alone and 310 touches b alone.
    game.down(c.fingerOnA, 170, 200);
    game.down(c.fingerOnB, 310, 200);
    const Hooks hooks = run();
    ASSERT_EQ(hooks, Hooks{std::string(c.winner) + " pressed"});
    Probe* won = std::string(c.winner) == "a" ? a : b;
    Probe* lost = won == a ? b : a;
    EXPECT_EQ(won->mt_devId_p, won == a ? c.fingerOnA : c.fingerOnB);
    EXPECT_EQ(lost->mt_devId_p, -1) << "the other finger's press is lost";
    game.up(c.fingerOnA, 170, 200);
    game.up(c.fingerOnB, 310, 200);
    // The loser never owned a finger, so lifting the finger over it brings neither a release nor a
    // global release.
    EXPECT_EQ(run(), (Hooks{std::string(c.winner) + " released", std::string(c.winner) + " global release"}));
  }
}

// The point lies inside all three boxes. The one at depth 4 loses to those at depth 3, and
// creation order settles the tie between them.
TEST_F(TouchTest, OverlapAtEqualDepthGoesToTheFirstMet) {
  probe("first", 200, 200, 3);
  probe("second", 220, 200, 3);
  probe("behind", 210, 200, 4);
  game.down(0, 210, 200);
  EXPECT_EQ(run(), (Hooks{"first pressed"}));
}

TEST_F(TouchTest, TwoFingersOnOneEntityGiveItTheLowestFinger) {
  Probe* a = probe("a", 200, 200);
  game.down(3, 190, 200);
  game.down(1, 210, 200);
  EXPECT_EQ(run(), (Hooks{"a pressed"}));
  // Finger 3 was queued first, yet finger 1 becomes the owner: the number decides, not the order
  // of arrival.
  EXPECT_EQ(a->mt_devId_p, 1);
  EXPECT_DOUBLE_EQ(a->mt_mouse_x, 210);
}

// A new press on a held entity hands it to the new finger and runs onPressed again. From then on
// the old finger's moves and release no longer affect it.
TEST_F(TouchTest, SecondFingerTakesOverAndTheFirstReleaseIsIgnored) {
  Probe* a = probe("a", 200, 200);
  game.down(0, 190, 200);
  run();
  game.down(1, 220, 210);
  EXPECT_EQ(run(), (Hooks{"a pressed"}));
  EXPECT_EQ(a->mt_devId_p, 1);
  game.move(0, 100, 100);
  game.move(1, 230, 215);
  run();
  EXPECT_DOUBLE_EQ(a->mt_mouse_x, 230) << "it follows the second finger";
  game.up(0, 100, 100);
  EXPECT_EQ(run(), Hooks{});
  EXPECT_EQ(a->mt_devId_p, 1);
  game.up(1, 230, 215);
  EXPECT_EQ(run(), (Hooks{"a released", "a global release"}));
}

TEST_F(TouchTest, EmptySpaceOwnsNothingAndOnlyGlobalListenersHear) {
  Probe* a = probe("a", 200, 200);
  Probe* listener = probe("g", 800, 400);
  listener->mt_global = true;
  game.down(2, 500, 100);
  EXPECT_EQ(run(), (Hooks{"g global press"}));
  // The press lands outside both boxes, so neither entity owns the finger. The listener keeps its
  // number in mt_globalDevId instead, leaving mt_devId_p at -1.
  EXPECT_EQ(a->mt_devId_p, -1);
  EXPECT_EQ(listener->mt_devId_p, -1);
  EXPECT_EQ(listener->mt_globalDevId, 2);
  EXPECT_DOUBLE_EQ(listener->mt_mouse_x, 500);
  game.move(2, 520, 130);
  run();
  EXPECT_DOUBLE_EQ(listener->mt_mouse_y, 130) << "a listener follows the finger that last went down";
  game.up(2, 520, 130);
  EXPECT_EQ(run(), (Hooks{"g global release"}));
}

TEST_F(TouchTest, GlobalListenerHearsPressesThatOthersWin) {
  probe("a", 200, 200, -5);
  Probe* listener = probe("g", 800, 400);
  listener->mt_global = true;
  game.down(0, 200, 200);
  // Global presses are delivered before the press itself, even though the winner is in front of
  // the listener.
  EXPECT_EQ(run(), (Hooks{"g global press", "a pressed"}));
  EXPECT_DOUBLE_EQ(listener->mt_mouse_x, 200);
}

TEST_F(TouchTest, DisabledEntityIsSkippedAndKeepsItsOwnership) {
  Probe* back = probe("back", 200, 200, 10);
  Probe* front = probe("front", 200, 200, 0);
  front->mt_enable = false;
  game.down(0, 200, 200);
  // The disabled entity is in front at depth 0, but the press passes through to the one at depth
  // 10.
  EXPECT_EQ(run(), (Hooks{"back pressed"})) << "a disabled entity is not hit";

  // Disabled while held: it is not moved and hears no release, and stays owned.
  back->mt_enable = false;
  game.move(0, 300, 300);
  game.up(0, 300, 300);
  EXPECT_EQ(run(), Hooks{});
  // The release went by while the entity was disabled, so it still holds finger 0. Enabling it
  // does not clear that.
  EXPECT_EQ(back->mt_devId_p, 0);
  EXPECT_DOUBLE_EQ(back->mt_mouse_x, 200);

  // Enabled again, the next release of its finger reaches it.
  back->mt_enable = true;
  game.down(0, 600, 500);
  run();
  game.up(0, 600, 500);
  // Ownership is matched by finger number, so lifting finger 0 ends the old hold. It lifts at
  // (600, 500), off the entity, and therefore gives the global release alone.
  EXPECT_EQ(run(), (Hooks{"back global release"}));
  EXPECT_EQ(back->mt_devId_p, -1);
}

TEST_F(TouchTest, ExactShapeOnlyWhenAsked) {
  struct Case {
    bool prec;
    double x, y;
    bool hit;
  };
  // The disc's box corner is transparent; its middle is not.
  const Case cases[] = {
      {false, 155, 155, true}, {true, 155, 155, false}, {true, 200, 200, true}, {false, 260, 200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "prec " << c.prec << " at " << c.x << "," << c.y);
    SetUp();
    Probe* d = probe("d", 200, 200, 0, true);
    // At (155, 155) the point is 45 off the centre on both axes: inside the box, but 45 * 45 * 2 =
    // 4050 exceeds the radius squared, 2500. With mt_prec set, the transparent pixel there is no
    // hit.
    d->mt_prec = c.prec;
    game.down(0, c.x, c.y);
    EXPECT_EQ(run(), c.hit ? Hooks{"d pressed"} : Hooks{});
    // Lifts the finger and runs a frame, so the next case does not begin with finger 0 still down.
    game.up(0, c.x, c.y);
    run();
  }
}

// A press and its release in one frame: the release follows a frame later, so every hook runs.
TEST_F(TouchTest, QuickClickInOneFrameReleasesOnTheNextFrame) {
  const struct {
    const char* name;
    double movedTo;
    Hooks release;
  } cases[] = {
      {"still where it was clicked", 200, {"a released", "a global release"}},
      {"moved away by its press", 600, {"a global release"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Probe* a = probe("a", 200, 200);
    game.down(0, 200, 200);
    game.up(0, 200, 200);
    EXPECT_EQ(run(), Hooks{"a pressed"});
    EXPECT_EQ(a->mt_devId_p, 0);
    // Moved between the press and its delayed release. At x = 600 the box no longer covers the
    // finger at 200, so onReleased is left out while the global release still comes.
    a->x = c.movedTo;
    EXPECT_EQ(run(), c.release);
    EXPECT_EQ(a->mt_devId_p, -1);
    EXPECT_EQ(run(), Hooks{});
    // The cases share one scene, so the probe is removed before the next one is made at the same
    // spot.
    a->destroy();
    run();
  }
}

// A press-and-hold entity runs its hold at least once for a quick click.
TEST_F(TouchTest, QuickClickOnAHeldButtonRunsItsHoldOnce) {
  struct Held : input::obj_press {
    int holds = 0;
    void md_handle() override { ++holds; }
  };
  auto* h = game->create<Held>(200, 200);
  h->sprite = input_testing::shape(game.game(), "test_square", 100, false);
  game.down(0, 200, 200);
  game.up(0, 200, 200);
  run(3);
  // Three frames pass but one hold is counted: it runs in the frame of the press, and the release
  // in the following frame ends it.
  EXPECT_EQ(h->holds, 1);
  EXPECT_FALSE(h->md);
}

TEST_F(TouchTest, EntityDestroyedByAnEarlierHookIsLeftAlone) {
  struct Killer : Probe {
    engine::Entity* victim = nullptr;
    // Global presses run before the press is delivered, so the victim is already destroyed when
    // its turn comes. The killer writes nothing to the log, so an empty list means that the victim
    // heard nothing.
    void onGlobalPress() override { victim->destroy(); }
  };
  auto* k = game->create<Killer>(900, 500);
  k->mt_global = true;
  k->sprite = shape(game.game(), "test_square", 100, false);
  k->victim = probe("victim", 200, 200);
  game.down(0, 200, 200);
  EXPECT_EQ(run(), Hooks{});
}

// Back key ---------------------------------------------------------------------------------------

struct Tracker : engine::Entity {  // any entity may track the back key, touchable or not
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool tracksBackKey() const override { return true; }
  // Writes through log without a null check, unlike Probe, so a test must set log before a back
  // key can be delivered.
  void onBackKey() override { log->push_back(name + " back"); }
};

struct BackKeyReader : engine::Entity {
  bool sawBack = false;
  // Once set, the flag stays set, so a single frame in which the press was visible is enough to
  // fail the check.
  void onStep() override { sawBack = sawBack || game().input().backPressed; }
};

TEST_F(TouchTest, BackKeyGoesNextFrameToTheFrontmostTracker) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, double>> trackers;  // in creation order
    const char* receiver;                                  // "" for none
  };
  const Case cases[] = {
      {"smallest depth", {{"far", 50}, {"near", -20}, {"mid", 0}}, "near"},
      {"first met on equal depth", {{"one", 7}, {"two", 7}}, "one"},
      {"99999 and behind never", {{"menu", 99999}, {"deep", 200000}}, ""},
      {"nobody tracks", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const auto& [name, depth] : c.trackers) {
      auto* t = game->create<Tracker>(0, 0, depth);
      t->log = &log, t->name = name;
    }
    auto* reader = game->create<BackKeyReader>(0, 0);
    game.back();
    EXPECT_EQ(run(), Hooks{}) << "nothing in the frame of the press";
    EXPECT_FALSE(reader->sawBack) << "the pool consumes the press";
    EXPECT_EQ(run(), *c.receiver ? Hooks{std::string(c.receiver) + " back"} : Hooks{});
    // Five quiet frames show that one press is delivered once and not repeated.
    EXPECT_EQ(run(5), Hooks{});
  }
}

TEST_F(TouchTest, BackKeyWhilePendingIsDropped) {
  auto* t = game->create<Tracker>(0, 0);
  t->log = &log, t->name = "t";
  game.back();
  run();
  game.back();  // the frame the first one is delivered in
  EXPECT_EQ(run(), (Hooks{"t back"}));
  EXPECT_EQ(run(3), Hooks{}) << "the second press was consumed and dropped";
  game.back();
  run();
  EXPECT_EQ(run(), (Hooks{"t back"})) << "a press after the delivery counts again";
}

// The receiver is fixed in the frame of the press. A tracker created in front afterwards does not
// replace it, and if the receiver is destroyed before delivery the press is lost.
TEST_F(TouchTest, BackKeyTargetChosenAtThePressAndGoneBeforeDelivery) {
  auto* t = game->create<Tracker>(0, 0, 5);
  t->log = &log, t->name = "old";
  game.back();
  run();
  auto* late = game->create<Tracker>(0, 0, -5);  // in front, but after the press
  late->log = &log, late->name = "late";
  t->destroy();
  EXPECT_EQ(run(), Hooks{}) << "the remembered target is gone, and nobody else gets it";
}

TEST_F(TouchTest, TrackBackKeyFieldOfTouchables) {
  Probe* p = probe("p", 200, 200, 3);
  probe("q", 300, 300, 1);  // in front but not tracking
  p->track_back_key = true;
  game.back();
  // Two frames are needed, one for the press and one for the delivery. The probe at depth 1 is in
  // front but does not track the key, so the one at depth 3 receives it.
  EXPECT_EQ(run(2), (Hooks{"p back"}));
}

}  // namespace
}  // namespace input_testing
