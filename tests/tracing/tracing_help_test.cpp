// The tracing help, frame by frame on a small stroke file: the hand that shows each line before the
// first copy and again when the child is stuck, the chevrons on the line being traced, and the soft
// cue when the finger strays; none of it when a parent has switched the help off.
#include "content/alphabet.h"
#include "progress/tracing_help.h"
#include "tests/tracing/trace_fixture.h"
#include "tracing/board/obj_trace_demo.h"
#include "tracing/strokes/stroke_geometry.h"

namespace {

using namespace trace_testing;
using tracing::obj_trace_demo;

// A: a straight line (81,0) -> (281,0) on copy 0, then a corner (181,-100) -> (181,0) -> (281,0),
// y from the copies' middle. B: a dot. C: a line of one point only.
constexpr const char* kStrokes =
    "[figure0]\n"
    "line0_point0_x=-100\nline0_point0_y=0\nline0_point1_x=100\nline0_point1_y=0\n"
    "line1_point0_x=0\nline1_point0_y=-100\nline1_point1_x=0\nline1_point1_y=0\n"
    "line1_point2_x=100\nline1_point2_y=0\n\n"
    "[figure1]\nline0_point0_x=0\nline0_point0_y=0\nline0_point1_x=0\nline0_point1_y=3\n\n"
    "[figure2]\nline0_point0_x=5\nline0_point0_y=5\n";

const double kY = tracing::copyCentreY(576);
constexpr double kStart = 81;  // line 0 of copy 0 starts here, at kY
constexpr int kPrompt = 90;    // frames of "outline all letters"

struct Helped {
  CourseGame c;
  explicit Helped(int letter = 1, bool help = true, bool sound = true) {
    useStrokes(c, "enlines1.ini", kStrokes);
    c.sound("en_outline_all_letters", kPrompt);
    c.settings().set("sound", sound);
    progress::setTracingHelp(c.game(), help);
    openStage(c, letter, true, 1);
  }
  obj_trace_demo* demo() { return c->first<obj_trace_demo>(); }
  obj_active_line& line() { return *waitingLine(c); }
  void move(double x, double y) {
    c.test().move(0, static_cast<float>(x), static_cast<float>(y));
    c.step();
  }
};

TEST(TracingHelp, AfterThePromptTheHandDrawsEachLineInOrderWhileTheLettersNameIsSaid) {
  Helped h;
  h.c.sound(content::getLetterSound(h.c.game(), "en", 1), 40);
  ASSERT_NE(h.demo(), nullptr);
  EXPECT_FALSE(h.demo()->playing) << "the prompt is said first";
  h.c.step(kPrompt);
  auto* demo = h.demo();
  ASSERT_TRUE(demo && demo->playing);
  // Line 0 from its start rightwards, a pause, then line 1 from its top down and on to the right.
  auto at = [&](int t) {
    bool drawing = false;
    const auto p = demo->handAt(t, drawing);
    return std::make_tuple(std::round(p.x), std::round(p.y), drawing);
  };
  const int line0 = obj_trace_demo::kLeadFrames, line1 = line0 + demo->lineFrames() + demo->pauseFrames();
  EXPECT_EQ(at(line0), std::make_tuple(kStart, std::round(kY), true));
  EXPECT_EQ(at(line0 + demo->lineFrames() / 2), std::make_tuple(kStart + 100, std::round(kY), true));
  EXPECT_FALSE(std::get<2>(at(line1 - 1))) << "lifted between lines";
  EXPECT_EQ(at(line1), std::make_tuple(181.0, std::round(kY - 100), true));
  EXPECT_EQ(at(line1 + demo->lineFrames() / 2), std::make_tuple(181.0, std::round(kY), true)) << "the corner, half-way";
  EXPECT_EQ(demo->lineFrames(), obj_trace_demo::kLineFrames) << "0.6 seconds a line";
  // The hand follows that timeline on screen, then the demonstration ends by itself.
  const auto id = demo->id();
  h.c.step(line0 + demo->lineFrames() / 2 - 1);
  EXPECT_NEAR(demo->x, kStart + 100, 1e-6);
  // Said once the prompt's last frame has passed, so the two never meet.
  EXPECT_EQ(h.c.played().back(), content::getLetterSound(h.c.game(), "en", 1))
      << "the letter's name, through the voice lookup";
  EXPECT_GE(h.c.stepUntil([&] { return !h.c->isAlive(id); }, 400), 0);
  EXPECT_EQ(waitingLine(h.c)->fixed_pos, 0) << "showing traces nothing";
}

TEST(TracingHelp, TheFirstTouchEndsTheHandAndTracesAsWithoutIt) {
  std::vector<double> traced[2];
  for (bool help : {false, true}) {
    Helped h(1, help);
    h.c.step(kPrompt + 20);
    EXPECT_EQ(h.demo() != nullptr, help);
    h.c.down(kStart, kY);
    h.c.step();
    EXPECT_EQ(h.demo(), nullptr) << "gone at once";
    for (double x = kStart; x < kStart + 100; x += 5) h.move(x, kY), traced[help].push_back(h.line().fixed_pos);
  }
  EXPECT_EQ(traced[true], traced[false]);
  EXPECT_GT(traced[true].back(), 0.4);
}

TEST(TracingHelp, TheHandComesBackAfterEightSecondsWithoutProgressAtMostThreeTimes) {
  Helped h(1, true, false);
  ASSERT_GE(h.c.stepUntil([&] { return h.demo() == nullptr; }, 600), 0);
  const int again = h.c.stepUntil([&] { return h.demo() != nullptr; }, 1000);
  EXPECT_EQ(again, 8 * 60);
  // A little progress starts the count afresh; a finger held down never sees the hand.
  ASSERT_GE(h.c.stepUntil([&] { return h.demo() == nullptr; }, 600), 0);
  h.c.down(kStart, kY);
  h.c.step();
  h.move(kStart + 20, kY);
  EXPECT_EQ(h.c.stepUntil([&] { return h.demo() != nullptr; }, 1000), -1) << "the finger stays down";
  h.c.up(kStart + 20, kY);
  int shown = 0;
  for (int n = 0; n < 6000; ++n) {
    const bool before = h.demo() != nullptr;
    h.c.step();
    shown += !before && h.demo() != nullptr;
  }
  EXPECT_EQ(shown, 3) << "then the scene comes to rest";
  ASSERT_GE(h.c.stepUntil([&] { return h.demo() == nullptr; }, 600), 0);
  EXPECT_EQ(h.line().fixed_pos, 0.1) << "the hand shows from the traced line's start, tracing nothing";
}

TEST(TracingHelp, NothingIsShownForWhatCannotBeDrawn) {
  for (int letter : {2, 3, 4}) {  // a dot, a line of one point, no section
    Helped h(letter);
    h.c.step(kPrompt + 2);
    EXPECT_EQ(h.demo(), nullptr) << "letter " << letter;
  }
}

TEST(TracingHelp, ChevronsPointTheWayOfWhatIsLeftOfTheLine) {
  Helped h;
  h.c.step();
  obj_active_line& first = h.line();
  auto chevrons = first.chevrons();
  ASSERT_EQ(chevrons.size(), 5u) << "every 34 units from 36 on a line of 200";
  for (const auto& c : chevrons) {
    EXPECT_EQ(c.at.y, kY);
    EXPECT_EQ(std::make_pair(c.dx, c.dy), std::make_pair(1.0, 0.0));
  }
  // Traced to 100, the chevrons stand only beyond the traced end.
  h.c.down(kStart, kY);
  h.c.step();
  for (double x = kStart; x <= kStart + 100; x += 5) h.move(x, kY);
  for (const auto& c : first.chevrons()) EXPECT_GT(c.at.x, kStart + 100);
  EXPECT_EQ(first.chevrons().size(), 2u);
  // The corner line: down, then to the right; the first line, finished, shows none.
  for (double x = kStart + 100; x <= kStart + 130; x += 5) h.move(x, kY);
  h.c.up(kStart + 130, kY);
  h.c.step();
  EXPECT_TRUE(first.finished);
  EXPECT_TRUE(first.chevrons().empty());
  obj_active_line& corner = h.line();
  EXPECT_EQ(corner.order, 2);
  const auto way = corner.chevrons();
  ASSERT_FALSE(way.empty());
  EXPECT_EQ(std::make_pair(way.front().dx, way.front().dy), std::make_pair(0.0, 1.0));
  EXPECT_EQ(std::make_pair(way.back().dx, way.back().dy), std::make_pair(1.0, 0.0));
}

TEST(TracingHelp, SwitchedOffTheStageIsAsItWas) {
  Helped h(1, false);
  h.c.step(kPrompt + 60);
  EXPECT_EQ(h.demo(), nullptr);
  EXPECT_TRUE(h.line().chevrons().empty());
  h.c.down(kStart, kY + 80);  // off the line
  h.c.step(60);
  EXPECT_EQ(h.c.timesPlayed("snd_boop"), 0);
  EXPECT_EQ(h.c.stepUntil([&] { return h.demo() != nullptr; }, 1200), -1);
}

// The cue: the start dot swells once and a soft boop is heard, at most once in 1.5 seconds.
TEST(TracingHelp, AFingerOffTheLineForAMomentHearsOneSoftBoop) {
  Helped h;
  h.c.step(kPrompt + 1);
  h.c.down(kStart, kY + 80);  // on the screen, 80 units below the start
  h.c.step();
  EXPECT_EQ(h.demo(), nullptr);
  const int heard = h.c.stepUntil([&] { return h.c.timesPlayed("snd_boop") > 0; }, 60);
  EXPECT_EQ(heard, 17) << "after 0.3 seconds off the line";
  h.c.step(120);
  EXPECT_EQ(h.c.timesPlayed("snd_boop"), 1) << "once for one stray, however long";
  // Lifted and off again at once: too soon for another; later: heard again.
  h.c.up(kStart, kY + 80);
  h.c.step();
  h.c.down(kStart, kY - 80);
  h.c.step(30);
  EXPECT_EQ(h.c.timesPlayed("snd_boop"), 2) << "1.5 seconds have passed";
  h.c.up(kStart, kY - 80);
  h.c.step();
  h.c.down(kStart, kY - 80);
  h.c.step(30);
  EXPECT_EQ(h.c.timesPlayed("snd_boop"), 2) << "not within 1.5 seconds of the last";
}

TEST(TracingHelp, RunningBackAlongTheLineHearsTheCue) {
  for (bool sound : {true, false}) {
    Helped h(1, true, sound);
    h.c.step(kPrompt + 1);
    h.c.down(kStart, kY);
    h.c.step();
    for (double x = kStart; x <= kStart + 60; x += 4) h.move(x, kY);
    EXPECT_EQ(h.c.timesPlayed("snd_boop"), 0);
    for (double x = kStart + 60; x >= kStart + 32; x -= 4) h.move(x, kY);
    EXPECT_EQ(h.c.timesPlayed("snd_boop"), 0) << "28 units back is a wobble, no stray yet";
    h.move(kStart + 28, kY);
    EXPECT_EQ(h.c.timesPlayed("snd_boop"), sound ? 1 : 0);
    EXPECT_GT(h.line().cuePulse(), 0) << "the traced end swells, with or without sound";
  }
}

// A careful finger, or one a little beside the line, hears no cue all through the stage.
TEST(TracingHelp, TracingAlongTheLinesHearsNoCue) {
  for (double side : {0.0, 20.0, -20.0}) {
    Helped h;
    h.c.step(kPrompt + 1);
    Tracer finger(h.c, 8, side);
    ASSERT_GE(finger.untilNextButton(), 0);
    EXPECT_EQ(h.c.timesPlayed("snd_boop"), 0) << side;
  }
}

// Every form's hand shows the whole letter in about four seconds at most.
TEST(TracingHelp, TheLongestLetterIsShownInAboutFourSeconds) {
  for (const char* code : {"en", "es", "ru", "pt"})
    for (bool upper : {true, false}) {
      CourseGame c({.language = code});
      c.settings().set("sound", false);
      for (int n = 1; n <= content::getAlphabetSize(c.game(), code); ++n) {
        openStage(c, n, upper, upper ? 1 : 4);
        const auto* demo = c->first<obj_trace_demo>();
        ASSERT_NE(demo, nullptr) << content::letterText(c.game(), code, n, upper);
        const int drawing = demo->totalFrames() - obj_trace_demo::kFadeFrames;
        EXPECT_LE(drawing, 4 * 60) << content::letterText(c.game(), code, n, upper);
        EXPECT_GE(demo->lineFrames(), 18) << content::letterText(c.game(), code, n, upper);
      }
    }
}

}  // namespace
