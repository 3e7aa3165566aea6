// The tracing stage driven frame by frame on a small stroke file: what a finger must do to trace,
// the star runs, the copies one after another, the candies, the next button and the reports.
#include "learn/learn_and_trace_menu_button.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "progress/progress_store.h"
#include "tests/tracing/trace_fixture.h"
#include "tracing/board/obj_start_for_line.h"
#include "tracing/strokes/stroke_geometry.h"

namespace {

using namespace trace_testing;

// A: a straight line (81,0) -> (281,0) on copy 0, then a corner (181,-100) -> (181,0) -> (281,0), y
// from the copies' middle.
// B: a dot. C: a line of one point, then a straight line. D: no lines.
constexpr const char* kStrokes =
    "[figure0]\n"
    "line0_point0_x=-100\nline0_point0_y=0\nline0_point1_x=100\nline0_point1_y=0\n"
    "line1_point0_x=0\nline1_point0_y=-100\nline1_point1_x=0\nline1_point1_y=0\n"
    "line1_point2_x=100\nline1_point2_y=0\n\n"
    "[figure1]\nline0_point0_x=0\nline0_point0_y=0\nline0_point1_x=0\nline0_point1_y=3\n\n"
    "[figure2]\nline0_point0_x=5\nline0_point0_y=5\n"
    "line1_point0_x=-100\nline1_point0_y=0\nline1_point1_x=100\nline1_point1_y=0\n";

const double kY = tracing::copyCentreY(576);  // the copies' middle
constexpr double kCopy0 = 181;       // centre of copy 0
constexpr double kStart = kCopy0 - 100, kLength = 200;

struct Stage {
  CourseGame c;
  explicit Stage(int letter = 1, bool sound = false) {
    useStrokes(c, "enlines1.ini", kStrokes);
    c.settings().set("sound", sound);
    openStage(c, letter, true, 1);
    c.step();
  }
  obj_active_line& line() { return *waitingLine(c); }
  void move(double x, double y = kY, int finger = 0) {
    c.test().move(finger, static_cast<float>(x), static_cast<float>(y));
    c.step();
  }
  // Slides finger 0 from x0 to x1 along the middle, 5 units a frame.
  void slide(double x0, double x1) {
    for (double x = x0; x <= x1; x += 5) move(x);
  }
};

TEST(Tracing, AFingerAlreadyDownWhenTheStageStartsTracesOnlyAfterANewPress) {
  CourseGame c;
  useStrokes(c, "enlines1.ini", kStrokes);
  c.down(kStart, kY);
  c.step();
  openStage(c, 1, true, 1);
  c.step();
  for (double x = kStart; x < kStart + 100; x += 5) c.test().move(0, float(x), float(kY)), c.step();
  auto* line = waitingLine(c);
  EXPECT_EQ(line->fixed_pos, 0);
  c.up(kStart + 100, kY);
  c.step();
  c.down(kStart + 10, kY);
  c.step();
  EXPECT_NEAR(line->fixed_pos, 10 / kLength, 1e-9);
}

TEST(Tracing, OnlyAFingerNearTheTracedEndAdvancesIt) {
  Stage s;
  auto& line = s.line();
  s.c.down(kStart, kY);
  s.c.step();
  s.move(kStart + 60);  // skipped ahead: more than 45 from the traced end
  EXPECT_EQ(line.fixed_pos, 0);
  EXPECT_FALSE(line.drawing);
  s.move(kStart + 40);
  EXPECT_NEAR(line.fixed_pos, 40 / kLength, 1e-9);
  s.move(kStart + 20);  // going back never undoes what is traced
  EXPECT_NEAR(line.fixed_pos, 40 / kLength, 1e-9);
  // Lifting stops it; the progress stays and a new press near the traced end goes on from there.
  s.c.up(kStart + 20, kY);
  s.c.step();
  s.move(kStart + 60);
  EXPECT_NEAR(line.fixed_pos, 40 / kLength, 1e-9);
  s.c.down(kStart + 75, kY);
  s.c.step();
  EXPECT_NEAR(line.fixed_pos, 75 / kLength, 1e-9);
}

TEST(Tracing, WithTwoFingersTheLastOneDownCountsAndEitherLiftStops) {
  Stage s;
  auto& line = s.line();
  s.c.down(kStart, kY);
  s.c.step();
  s.c.test().down(1, 600, 500);
  s.c.step();
  s.move(kStart + 30);  // finger 0 on the line, but finger 1 is the one that counts
  EXPECT_EQ(line.fixed_pos, 0);
  s.move(kStart + 30, kY, 1);  // finger 1 comes onto the line
  EXPECT_NEAR(line.fixed_pos, 30 / kLength, 1e-9);
  s.c.test().up(0, float(kStart + 30), float(kY));
  s.c.step();
  s.move(kStart + 50, kY, 1);
  EXPECT_NEAR(line.fixed_pos, 30 / kLength, 1e-9) << "finger 0 went up: no finger traces";
}

TEST(Tracing, TheLastSegmentIsDoneAtSixtyPercentTheOthersAtNinetyEight) {
  Stage s;
  obj_active_line* first = &s.line();
  s.c.down(kStart, kY);
  s.c.step();
  s.slide(kStart, kStart + 115);
  EXPECT_FALSE(first->finished) << "57.5 % of the only segment";
  s.move(kStart + 121);
  EXPECT_TRUE(first->finished) << "60.5 %";
  EXPECT_EQ(first->active_point, 1);
  EXPECT_EQ(first->fixed_pos, 1);
  // The next line is made in front of the first; the finger must press again.
  obj_active_line* second = waitingLine(s.c);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->numb, 1);
  EXPECT_EQ(second->depth(), obj_active_line::kNewDepth);
  EXPECT_EQ(first->depth(), obj_active_line::kDepth);
  s.c.up(kStart + 121, kY);
  s.c.step();
  s.c.down(kCopy0, kY - 100);
  s.c.step();
  for (double y = kY - 100; y <= kY - 4; y += 4) s.move(kCopy0, y);
  EXPECT_EQ(second->active_point, 0) << "96 % of a segment that is not the last";
  s.move(kCopy0, kY - 1);
  EXPECT_EQ(second->active_point, 1);
  EXPECT_EQ(second->fixed_pos, 0);
}

TEST(Tracing, ADotIsDoneAtTheFirstTouch) {
  Stage s(2);
  auto& dot = s.line();
  EXPECT_TRUE(dot.isDot());
  s.c.down(kCopy0 + 30, kY - 10);  // beside it and a little before its start: any touch but a level one
  s.c.step();
  EXPECT_TRUE(dot.finished);
}

TEST(Tracing, ALineOfOnePointIsSkippedAndALetterWithoutLinesStillEnds) {
  {
    Stage s(3);
    EXPECT_EQ(s.line().numb, 1);
    EXPECT_EQ(s.c->count<obj_active_line>(), 1);
  }
  Stage s(4);
  EXPECT_EQ(waitingLine(s.c), nullptr);
  ASSERT_GE(s.c.stepUntil([&] { return shownNextButton(s.c) != nullptr; }, 1500), 0);
  EXPECT_EQ(s.c.medals(4), 1) << "no medals for what was not traced";
  EXPECT_FALSE(s.c->exists<learn::learnAndTraceFlyingMedal_2>());
}

// The stage's whole course, frame by frame: the star on each line in turn, the copies 30 frames
// apart, then three candies and, four seconds after the last star, the next button.
TEST(Tracing, EachCopyEndsWithAStarRunAndTheThirdWithCandiesAndTheNextButton) {
  Stage s(1, true);
  s.c.clearPlays();
  Tracer finger(s.c);
  auto traceCopy = [&] {
    const int copy = tracing::figList(s.c.game())->current_fig;
    while (!s.c->exists<tracing::obj_start_for_line>()) {
      finger.frame();
      ASSERT_EQ(tracing::figList(s.c.game())->current_fig, copy);
    }
  };
  for (int copy = 0; copy < 3; ++copy) {
    traceCopy();
    EXPECT_EQ(s.c.timesPlayed("snd_magic"), copy + 1);
    // The star sits for 0.6 seconds on the two-point line 0, at half size and turning.
    auto* star = s.c->first<tracing::obj_start_for_line>();
    EXPECT_EQ(star->x, tracing::bm_get_shift(copy, 1024) - 100);
    EXPECT_EQ(star->y, kY);
    EXPECT_EQ(star->xscale, 0.5);
    const auto sitting = star->id();
    const int sat = s.c.stepUntil([&] {
      if (!s.c->isAlive(sitting)) return true;
      EXPECT_EQ(star->x, tracing::bm_get_shift(copy, 1024) - 100) << "sits still";
      return false;
    });
    EXPECT_EQ(sat, 36);
    // Then it runs along line 1 to its end.
    star = s.c->first<tracing::obj_start_for_line>();
    ASSERT_NE(star, nullptr);
    const auto running = star->id();
    const int ran = s.c.stepUntil([&] { return !s.c->isAlive(running); });
    EXPECT_NEAR(ran, 200 / 5.5, 3);
    if (copy < 2) {
      EXPECT_EQ(s.c.stepUntil([&] { return waitingLine(s.c) != nullptr; }), 30);
      EXPECT_EQ(waitingLine(s.c)->my_fig, copy + 1);
    }
  }
  // Every line ran its star once and no longer answers to its number.
  s.c->each<obj_active_line>([](obj_active_line& l) {
    EXPECT_EQ(l.star_pos, -2);
    EXPECT_GE(l.numb, 100);
  });
  EXPECT_TRUE(s.c->exists<learn::learnAndTraceFlyingMedal_2>() || s.c.medals(1) > 1);
  const int shown = s.c.stepUntil([&] { return s.c->first<learn::learnAndTraceNextButton>() != nullptr; });
  EXPECT_EQ(shown, 240);
  ASSERT_GE(s.c.stepUntil([&] { return shownNextButton(s.c) != nullptr && s.c.medals(1) == 4; }), 0);
  // The button hands the letter to the router, which sends it on to the lower case.
  s.c.tap(shownNextButton(s.c)->x, shownNextButton(s.c)->y);
  ASSERT_GE(s.c.stepUntil([&] { return !s.c.session().uppercase; }, 200), 0);
  EXPECT_EQ(s.c->sceneName(), "room_trace_letter");
}

// Copy 1 traced by a finger that goes down on its first start dot `early` (while copy 0's star
// still runs) or once the line is there; what the copy's lines were at each frame from then on.
std::vector<std::string> traceCopyOne(bool early) {
  Stage s;
  Tracer finger(s.c);
  while (!s.c->exists<tracing::obj_start_for_line>()) finger.frame();
  finger.frame();  // lifts: copy 0 is done
  const double start = tracing::bm_get_shift(1, 1024) - 100;
  if (early) {
    s.c.down(start, kY);
    s.c.step(5);
    s.c.test().move(0, float(start + 1), float(kY));
  }
  EXPECT_GE(s.c.stepUntil([&] { return waitingLine(s.c) != nullptr; }), 0);
  if (!early) s.c.down(start + 1, kY);
  std::vector<std::string> frames;
  auto record = [&] {
    std::string f;
    s.c->each<obj_active_line>([&](obj_active_line& l) {
      if (l.my_fig == 1) f += std::to_string(l.numb) + ":" + std::to_string(l.active_point) + "/" + std::to_string(l.fixed_pos) + " ";
    });
    frames.push_back(f);
  };
  // Line 0 along, then line 1 down and along.
  for (double x = start + 1; x <= start + 200; x += 5) s.move(x), record();
  s.c.up(start + 200, kY);
  s.c.step();
  s.c.down(start + 100, kY - 100);
  s.c.step();
  for (double y = kY - 100; y <= kY; y += 5) s.move(start + 100, y), record();
  for (double x = start + 100; x <= start + 200; x += 5) s.move(x), record();
  EXPECT_TRUE(s.c->exists<tracing::obj_start_for_line>()) << "copy 1 is done";
  return frames;
}

TEST(Tracing, APressDuringTheStarRunCountsForTheNextCopyWithoutLifting) {
  const auto waited = traceCopyOne(false);
  const auto early = traceCopyOne(true);
  EXPECT_EQ(early, waited);
  ASSERT_FALSE(early.empty());
  EXPECT_NE(early.front().find("0:0/0.0"), std::string::npos) << "traced from the first frame: " << early.front();
}

TEST(Tracing, AFingerDownBeforeTheCopyWasDoneWaitsForANewPress) {
  Stage s;
  Tracer finger(s.c);
  while (!s.c->exists<tracing::obj_start_for_line>()) finger.touch(), s.c.step();
  // The finger that finished copy 0 stays down and slides onto copy 1's start.
  const double start = tracing::bm_get_shift(1, 1024) - 100;
  s.c.test().move(0, float(start), float(kY));
  ASSERT_GE(s.c.stepUntil([&] { return waitingLine(s.c) != nullptr; }), 0);
  for (double x = start; x <= start + 50; x += 5) s.move(x);
  EXPECT_EQ(waitingLine(s.c)->fixed_pos, 0);
}

// Leaving by the menu while the candies fly: every one of them is in the record, on disk too.
TEST(Tracing, CandiesInTheAirLandTheirMedalsWhenTheChildLeaves) {
  Stage s;
  Tracer finger(s.c);
  ASSERT_GE(s.c.stepUntil([&] {
    finger.touch();
    return s.c->exists<learn::learnAndTraceFlyingMedal_2>();
  }, 20000), 0);
  EXPECT_EQ(s.c.medals(1), 1);
  auto* menu = s.c->first<learn::learnAndTraceMenuButton>();
  s.c.tap(menu->x, menu->y);
  ASSERT_GE(s.c.stepUntil([&] { return s.c->sceneName() == "newMainMenu"; }, 120), 0);
  EXPECT_EQ(s.c.medals(1), 4);
  s.c.setMedals(1, 0, progress::LetterStatus::InProgress);
  progress::loadProgressSettings(s.c.game(), "en");
  EXPECT_EQ(s.c.medals(1), 4) << "saved";
}

TEST(Tracing, OpensWithItsPromptAndReportsAnUnfinishedStageOnly) {
  for (bool finish : {false, true}) {
    CourseGame c;
    c.sound("en_outline_all_letters", 90);
    c.settings().set("startCounter", 1);  // the first session reports twice
    openStage(c, 1, true, 1);
    EXPECT_EQ(c.played(), std::vector<std::string>{"en_outline_all_letters"});
    c.step();
    if (finish) {
      Tracer finger(c);
      ASSERT_GE(finger.untilNextButton(), 0);
      c.tap(shownNextButton(c)->x, shownNextButton(c)->y);
    } else {
      auto* menu = c->first<learn::learnAndTraceMenuButton>();
      c.tap(menu->x, menu->y);
    }
    ASSERT_GE(c.stepUntil([&] { return c.session().uppercase == false || c->sceneName() == "newMainMenu"; }, 300), 0);
    c.step(2);
    const auto events = c.events();
    auto has = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); };
    EXPECT_TRUE(has(R"(first_session_en {"Aa":{"draw_letter":"enter"}})"));
    EXPECT_TRUE(has(R"(en {"Aa":{"draw_letter":"enter"}})"));
    EXPECT_EQ(has(R"(first_session_en {"Aa":{"draw_letter":{"exit":"fail"}}})"), !finish);
    EXPECT_EQ(has(R"(en {"Aa":{"draw_letter":{"exit":"fail"}}})"), !finish);
  }
}

TEST(Tracing, F5OpensTheStrokeEditor) {
  Stage s;
  s.c.test().key(platform::Key::F5);
  s.c.step(2);
  EXPECT_EQ(s.c->sceneName(), "room_edit_traces");
}

}  // namespace
