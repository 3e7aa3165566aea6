// The reward effects: the medal row, flying candies, the jolt, the key, bubbles, the duck, the hint.
#include <cmath>

#include "input/obj_mtPool.h"
#include "learn/course_state.h"
#include "learn/learn_and_trace_backdrop.h"
#include "learn/learn_and_trace_scenes.h"
#include "learn/rewards/learn_and_trace_bubble_effect.h"
#include "learn/rewards/learn_and_trace_duck.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/rewards/learn_and_trace_jolting_controller.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "learn/rewards/medal_row.h"
#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "learn/stage_one/click_again.h"
#include "tests/learn/course_fixture.h"

namespace {

using learn::learnAndTraceFlyingMedal_2;
using learn::learnAndTraceJoltingController;
using learn::obj_learnAndTraceMedal;
using learn_testing::CourseGame;

// A scene with only the medal row, for letter 3.
class Rewards : public ::testing::Test {
 protected:
  CourseGame c;
  void SetUp() override {
    // The row is created inside startScene, so currentLetter and the settings below are set first.
    // The tests change the medals of the same letter 3 that is current when the row is laid out.
    c->addScene({"row", 1024, 576, [](engine::Game& g) {
                   g.create<input::obj_mtPool>(0, 0);
                   learn::createMedalRow(g);
                 }});
    c.session().currentLetter = 3;
    c.settings().set("jolting", true);
    c.settings().set("vibration", false);
    c->startScene("row");
    c.step(2);  // the row lays itself out
  }
  // Reads the row back as ten picture numbers in slot order, 1 for an earned medal and 0 for an
  // empty slot. numb runs from 0 to 9, and an entry still at -1 would mean that no medal on the
  // stage has that number.
  std::vector<int> shown() {
    std::vector<int> frames(10, -1);
    c->each<obj_learnAndTraceMedal>(
        [&](obj_learnAndTraceMedal& m) { frames[m.numb] = static_cast<int>(m.imageIndex); });
    return frames;
  }
  // Launches one medal from the scene's corner. cnt is how many more follow it in a chain, so the
  // default 0 is a single medal. The returned pointer is good only until the medal lands, because
  // landing removes it.
  learnAndTraceFlyingMedal_2* fly(int cnt = 0) {
    auto* m = c->create<learnAndTraceFlyingMedal_2>(0, 0, learnAndTraceFlyingMedal_2::kDepth);
    m->cnt = cnt;
    return m;
  }
  // Gives the number of frames stepped, or a negative number when a medal is still in the air at
  // the limit, which is why callers assert that it is at least 0.
  int untilLanded(int limit = 1000) {
    return c.stepUntil([&] { return !c->exists<learnAndTraceFlyingMedal_2>(); }, limit);
  }
};

TEST_F(Rewards, TheRowIsTenSlotsFiftyApartWithSlotOneLeftmost) {
  c.setMedals(3, 2, progress::LetterStatus::InProgress);
  // The row was laid out before the medals were given, so each slot is told to look at the
  // letter's progress again before its picture is compared.
  c->each<obj_learnAndTraceMedal>([](obj_learnAndTraceMedal& m) { learn::upd_medal_state(m); });
  ASSERT_EQ(c->count<obj_learnAndTraceMedal>(), 10);
  auto* last = learn::get_medal(c.game(), 9);
  for (int n = 0; n < 10; ++n) {
    auto* m = learn::get_medal(c.game(), n);
    ASSERT_NE(m, nullptr);
    // Distances are taken from the last slot, so the test does not depend on where the row stands:
    // number 0 must be 9 * 50 = 450 to the left of number 9, and number 8 only 50.
    EXPECT_DOUBLE_EQ(last->x - m->x, (9 - n) * 50.0);
    EXPECT_DOUBLE_EQ(m->y, last->y);
  }
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(learn::get_empty_medal(c.game()), learn::get_medal(c.game(), 2));
}

TEST_F(Rewards, OnATallScreenTheRowKeepsItsDistanceFromTheTop) {
  // This test needs its own game, because the screen size is fixed when the game is made. At 1024
  // by 768 the screen is taller than the 576 high scene, so the view starts above the scene's zero
  // and the row has to follow that edge.
  CourseGame tall({.width = 1024, .height = 768});
  tall->addScene({"row", 1024, 576, [](engine::Game& g) {
                    g.create<learn::learnAndTraceBackdrop>(0, 0, 100);
                    learn::createMedalRow(g);
                  }});
  tall->startScene("row");
  tall.step(3);
  const double top = tall->views()[0].y;
  EXPECT_LT(top, 0);
  tall->each<obj_learnAndTraceMedal>([&](obj_learnAndTraceMedal& m) { EXPECT_DOUBLE_EQ(m.y, top + 40) << m.numb; });
}

TEST_F(Rewards, AFlyingMedalLandsInTheFirstEmptySlot) {
  c.setMedals(3, 0, progress::LetterStatus::InProgress);
  // medal[] counts slots from 1 while get_medal counts from 0. Filling 1, 2 and 4 leaves a gap at
  // medal[3], which is get_medal number 2 in the checks at the end.
  c.letter(3).medal[1] = c.letter(3).medal[2] = c.letter(3).medal[4] = 1;
  c->each<obj_learnAndTraceMedal>([](obj_learnAndTraceMedal& m) { learn::upd_medal_state(m); });
  auto* m = fly();
  // It waits a second, hidden, then flies to the centre, growing, and on to the row, shrinking.
  c.step(59);
  EXPECT_FALSE(m->visible);
  EXPECT_DOUBLE_EQ(m->x, 0);
  double peak = 0;
  bool passedCentre = false;
  while (c->exists<learnAndTraceFlyingMedal_2>()) {
    c.step();
    // The step may have landed the medal and removed it, so its existence is checked again before
    // m is read.
    if (!c->exists<learnAndTraceFlyingMedal_2>()) break;
    peak = std::max(peak, m->xscale);
    // The scene is 1024 by 576, so its centre is (512, 288). The medal moves in jumps from frame
    // to frame, hence a margin of 30 instead of an exact match.
    passedCentre |= std::abs(m->x - 512) < 30 && std::abs(m->y - 288) < 30;
  }
  EXPECT_TRUE(passedCentre);
  EXPECT_NEAR(peak, 0.6, 1e-9);
  EXPECT_EQ(c.medals(3), 4);
  EXPECT_EQ(c.letter(3).medal[3], 1);
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
  // The landing also leaves its target in the course state: the x of the slot that was the first
  // gap, not of the next empty one.
  EXPECT_DOUBLE_EQ(learn::courseState(c.game()).medalPositionX, learn::get_medal(c.game(), 2)->x);
}

TEST_F(Rewards, AMedalTouchingAFilledSlotStillFillsTheFirstEmptyOne) {
  c.setMedals(3, 5, progress::LetterStatus::InProgress);
  auto* m = fly();
  // Moving the medal by hand skips its wait and flight. Contact with any slot ends the flight on
  // the next step, but the slot that fills is chosen by the letter's progress: with five earned,
  // the sixth fills.
  m->x = learn::get_medal(c.game(), 0)->x;  // right over slot 1, already earned
  m->y = learn::get_medal(c.game(), 0)->y;
  c.step(1);
  EXPECT_FALSE(c->exists<learnAndTraceFlyingMedal_2>());
  EXPECT_EQ(c.medals(3), 6);
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
}

TEST_F(Rewards, AChainOfThreeLeavesAfterOneTwoAndAHalfAndFourSeconds) {
  c.sound("en_take_your_candy", 30);
  c.sound("snd_learn_and_trace_candy_fly", 10);
  learn::fly_candy(c.game(), 3);
  std::vector<int> left;
  std::vector<const learnAndTraceFlyingMedal_2*> known;
  // The test on f lets the loop make its first step whatever is on the stage. After that it runs
  // until the last medal of the chain has landed, or for 600 frames.
  for (int f = 1; f <= 600 && (c->exists<learnAndTraceFlyingMedal_2>() || f == 1); ++f) {
    c.step();
    c->each<learnAndTraceFlyingMedal_2>([&](learnAndTraceFlyingMedal_2& m) {
      // A waiting medal is hidden, so the first frame on which it is visible is the frame it
      // leaves. Addresses in known are only compared, never followed, so it does not matter that
      // some of those medals have already landed.
      if (m.visible && std::find(known.begin(), known.end(), &m) == known.end()) known.push_back(&m), left.push_back(f);
    });
  }
  ASSERT_EQ(left.size(), 3u);
  // Sixty frames make a second, so the chain leaves at 1, 2.5 and 4 seconds, 90 frames apart, with
  // one frame of tolerance.
  EXPECT_NEAR(left[0], 60, 1);
  EXPECT_NEAR(left[1], 150, 1);
  EXPECT_NEAR(left[2], 240, 1);
  EXPECT_EQ(c.medals(3), 3);
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(c.timesPlayed("en_take_your_candy"), 1) << "said once, by the chain's last";
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_candy_fly"), 3);
}

TEST(Candies, TheCandyPromptIsNotSaidWhileTracingOrWithoutSound) {
  struct Case {
    const char* scene;
    bool sound;
    int said;
  };
  for (const Case k :
       {Case{"newMainMenu", true, 1}, Case{"room_trace_letter", true, 0}, Case{"newMainMenu", false, 0}}) {
    CourseGame c;
    c.sound("en_take_your_candy", 30);
    c.settings().set("sound", k.sound);
    c->startScene(k.scene);
    learn::fly_candy(c.game(), 2);
    // Only the first medal is created by the call itself. Its cnt of 1 says that one more is to
    // come, and by frame 40 that second one is on the stage too, long before it leaves.
    EXPECT_EQ(c->count<learnAndTraceFlyingMedal_2>(), 1);
    EXPECT_EQ(c->first<learnAndTraceFlyingMedal_2>()->cnt, 1);
    c.step(40);
    EXPECT_EQ(c->count<learnAndTraceFlyingMedal_2>(), 2);
    EXPECT_EQ(c.timesPlayed("en_take_your_candy"), k.said) << k.scene << (k.sound ? "" : ", sound off");
    // A chain of zero must add nothing, so the count stays at the two medals already there.
    learn::fly_candy(c.game(), 0);
    EXPECT_EQ(c->count<learnAndTraceFlyingMedal_2>(), 2);
  }
}

TEST_F(Rewards, ALandingJoltsChimesAndVibratesAsTheSettingsSay) {
  struct Case {
    bool jolting, sound, vibration;
  };
  c.sound("snd_learn_and_trace_candy_arrive", 20);
  // The third case mixes the switches, which shows that jolt and vibration do not hang on the
  // sound setting. Each pass lands one more medal for letter 3, so the row goes from 0 to 3 and
  // there is an empty slot every time.
  for (const Case k : {Case{true, true, true}, Case{false, false, false}, Case{true, false, true}}) {
    c.settings().set("jolting", k.jolting);
    c.settings().set("sound", k.sound);
    c.settings().set("vibration", k.vibration);
    c.clearPlays();
    c.test().os().vibrations.clear();
    fly();
    ASSERT_GE(untilLanded(), 0);
    SCOPED_TRACE(::testing::Message() << k.jolting << k.sound << k.vibration);
    EXPECT_EQ(c->exists<learnAndTraceJoltingController>(), k.jolting);
    EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_candy_arrive"), k.sound ? 1 : 0);
    EXPECT_EQ(c.test().os().vibrations.size(), k.vibration ? 1u : 0u);
    // A jolt lasts 12 steps and leaves on the next one. Thirty frames let it finish, otherwise the
    // next case, with jolting off, would still find this one's controller.
    c.step(30);
  }
}

TEST_F(Rewards, TheJoltShakesInThreeDiagonalCyclesAndComesBackHome) {
  auto& v = c->views()[0];
  v.x = 5, v.y = -20;  // a view that does not start at the origin
  c->create<learnAndTraceJoltingController>(0, 0);
  c->create<learnAndTraceJoltingController>(0, 0);
  EXPECT_EQ(c->count<learnAndTraceJoltingController>(), 1) << "a second jolt leaves at once";
  // The shake is diagonal, so each axis gets the strength times 0.7071: strengths of 10, 5 and 6
  // give 7.071, 3.5355 and 4.2426.
  const double d1 = 7.071, d2 = 3.5355, d3 = 4.2426;
  // Offsets from the view's home, one pair per step, with a return to home after every swing. The
  // first two cycles use one diagonal and the third the other. From home (5, -20) the first step
  // puts the view at (-2.071, -12.929).
  const std::vector<std::pair<double, double>> expected = {{-d1, d1}, {0, 0}, {d1, -d1}, {0, 0}, {-d2, d2},  {0, 0},
                                                           {d2, -d2}, {0, 0}, {d3, d3},  {0, 0}, {-d3, -d3}, {0, 0}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    c.step();
    EXPECT_NEAR(v.x - 5, expected[k].first, 1e-3) << "step " << k;
    EXPECT_NEAR(v.y + 20, expected[k].second, 1e-3) << "step " << k;
  }
  c.step();
  EXPECT_FALSE(c->exists<learnAndTraceJoltingController>());
  EXPECT_DOUBLE_EQ(v.x, 5);
  EXPECT_DOUBLE_EQ(v.y, -20);
}

// A stand-in for the pick grid's lock and letter: they note when the key opens them.
struct Lock : engine::Entity {
  std::vector<int> timersRun;
  void onCreate() override { setSprite(art::kMedalSlot); }
  void onTimer(int index) override { timersRun.push_back(index); }
};

TEST_F(Rewards, TheKeyFliesToItsLockAndOpensIt) {
  c.sound("snd_learn_and_trace_candy_arrive", 20);
  auto* lock = c->create<Lock>(300, 400);
  auto* nearLetter = c->create<Lock>(265, 365);
  auto* farLetter = c->create<Lock>(800, 100);
  auto& state = learn::courseState(c.game());
  // The key is given its lock as an entity id and picks its destination when it is created, so the
  // target has to be stored before the create call below.
  state.learnAndTraceAlphabetKeyTarget = static_cast<std::int64_t>(lock->id());
  // The pick grid normally supplies this lookup. From the lock at (300, 400) the near letter is
  // about 49 away and the far one about 583, so only the near one should be told.
  state.nearestPickGridLetter = [&](double x, double y) -> engine::Entity* {
    return std::hypot(x - nearLetter->x, y - nearLetter->y) < std::hypot(x - farLetter->x, y - farLetter->y)
               ? nearLetter
               : farLetter;
  };
  auto* key = c->create<learn::learnAndTraceKey>(-50, -50);
  EXPECT_DOUBLE_EQ(key->destinationX(), 300);
  c.step(59);
  EXPECT_FALSE(key->visible) << "it waits a second off-screen";
  const int frames = c.stepUntil([&] { return !c->exists<learn::learnAndTraceKey>(); });
  ASSERT_GE(frames, 0);
  EXPECT_EQ(lock->timersRun, std::vector<int>{0}) << "the lock opens";
  EXPECT_EQ(nearLetter->timersRun, std::vector<int>{1}) << "its letter hears of it";
  EXPECT_TRUE(farLetter->timersRun.empty());
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_candy_arrive"), 1);
  EXPECT_TRUE(c->exists<learnAndTraceJoltingController>());
}

TEST_F(Rewards, AKeyWithNothingToOpenVanishesButStillChimesAndJolts) {
  c.sound("snd_learn_and_trace_candy_arrive", 20);
  c.settings().set("jolting", false);  // the key jolts whatever the setting says
  // -1 stands for no target, and 987654 is an id that belongs to no entity here. In both cases the
  // key is gone by the time create returns, so its pointer is not kept and no step is needed
  // before the checks.
  for (std::int64_t target : {std::int64_t{-1}, std::int64_t{987654}}) {
    c.clearPlays();
    learn::courseState(c.game()).learnAndTraceAlphabetKeyTarget = target;
    c->create<learn::learnAndTraceKey>(-50, -50);
    EXPECT_FALSE(c->exists<learn::learnAndTraceKey>());
    EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_candy_arrive"), 1);
    EXPECT_TRUE(c->exists<learnAndTraceJoltingController>());
    // Lets the 12-step jolt end, so that the second target has to start its own.
    c.step(20);
  }
}

TEST_F(Rewards, BubblesRiseAndBurstAfterTwoSeconds) {
  auto* b = c->create<learn::learnAndTraceBubbleEffect>(500, 400);
  EXPECT_NEAR(b->alpha, 0.57, 1e-9);
  EXPECT_GE(b->xscale, 0.2);
  EXPECT_LE(b->xscale, 1.0);
  const double startScale = b->xscale;
  c.step(60);
  // Sixty frames at 0.7071 upwards make 42.4, so the bubble must be above y = 357.6 whatever
  // direction it drew.
  EXPECT_LT(b->y, 400 - 60 * std::sin(M_PI / 4) + 1e-6) << "always upwards";
  // Growth is 0.001 a frame, which is 0.06 after 60 frames, on top of a random starting scale.
  EXPECT_NEAR(b->xscale, startScale + 0.06, 1e-9);
  c.step(60);
  EXPECT_FALSE(c->exists<learn::learnAndTraceBubbleEffect>());
}

TEST_F(Rewards, TheDuckQuacksOncePerPressAndOnlyWithSound) {
  c.sound("snd_learn_and_trace_duck", 40);
  auto* duck = c->create<learn::learnAndTraceDuck>(200, 300);
  c.tap(200, 300);
  c.step(2);
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_duck"), 1);
  EXPECT_GT(duck->imageSpeed, 0);
  c.tap(200, 300);  // while it quacks
  c.step(2);
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_duck"), 1);
  // The quack lasts 40 frames, so this step outlives it and the duck must be back at rest on its
  // first picture.
  c.step(40);
  EXPECT_EQ(duck->imageSpeed, 0);
  EXPECT_EQ(duck->imageIndex, 0);
  c.settings().set("sound", false);
  c.tap(200, 300);
  c.step(2);
  EXPECT_EQ(c.timesPlayed("snd_learn_and_trace_duck"), 1);
  // With the sound off the press does not start the animation either: the duck moves only while it
  // quacks.
  EXPECT_EQ(duck->imageSpeed, 0);
}

TEST_F(Rewards, TheHintFadesAwayByItself) {
  c->create<learn::ClickAgain>(100, 100);
  c.step(45);
  EXPECT_TRUE(c->exists<learn::ClickAgain>());
  c.step(1);
  EXPECT_FALSE(c->exists<learn::ClickAgain>());
}

}  // namespace
