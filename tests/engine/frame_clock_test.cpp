// Logic steps at 60 a second on any screen: 60, 90, 120 and 144 Hz, a slow 30 Hz one, and stalls.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/frame_clock.h"

namespace {

// Feeds the clock made-up frame times and checks how many logic steps advance() returns for each,
// with no real waiting. Time too short for a step carries over to later calls, which is how 1200
// frames at 120 Hz still give 600 steps.
TEST(FrameClock, StepsSixtyTimesASecondAtAnyRefreshRate) {
  const struct {
    const char* name;
    double hz;
    int mostPerFrame;
  } cases[] = {{"60 Hz", 60, 1},   {"59.94 Hz catches up once", 59.94, 2}, {"90 Hz", 90, 1},
               {"120 Hz", 120, 1}, {"144 Hz", 144, 1}, {"30 Hz", 30, 2}};
  for (const auto& c : cases) {
    engine::FrameClock clock(60);
    int total = 0, most = 0;
    const int frames = static_cast<int>(c.hz * 10);
    for (int f = 0; f < frames; ++f) {
      // A little jitter, as a real screen's frame times have.
      const double jitter = (f % 3 - 1) * 0.0005;
      const int steps = clock.advance(1.0 / c.hz + jitter);
      total += steps, most = std::max(most, steps);
    }
    EXPECT_NEAR(total, 600, 1) << c.name;
    EXPECT_EQ(most, c.mostPerFrame) << c.name;
  }
}

TEST(FrameClock, TheFirstFrameStepsAtOnce) {
  engine::FrameClock clock(60);
  EXPECT_EQ(clock.advance(0.0001), 1) << "the start waits for no frame";
  EXPECT_EQ(clock.advance(1.0 / 60), 1) << "and is not paid back later";
  // 2 ms is well short of a step's 16.7 ms.
  EXPECT_EQ(clock.advance(0.002), 0);
}

TEST(FrameClock, ARestartStepsAtOnceAgain) {
  engine::FrameClock clock(60);
  EXPECT_EQ(clock.advance(0.0001), 1);
  clock.restart();  // a frame that showed nothing: the next one is not kept waiting
  EXPECT_EQ(clock.advance(0.0001), 1);
  EXPECT_EQ(clock.advance(0.002), 0) << "and then back to the screen's pace";
  EXPECT_EQ(clock.advance(1.0 / 60), 1);
  // Steps that are due anyway are neither added to nor lost.
  clock.restart();
  EXPECT_EQ(clock.advance(2.0 / 60), 2);
}

TEST(FrameClock, AStallIsNotCaughtUp) {
  engine::FrameClock clock(60);
  // Five seconds would be 300 steps; four are run and the rest is dropped, or the next frame would
  // have to catch up too.
  EXPECT_EQ(clock.advance(5.0), 4) << "a hidden tab's five seconds";
  EXPECT_EQ(clock.advance(1.0 / 60), 1) << "then back to one step a frame";
  EXPECT_EQ(clock.advance(-1.0), 0) << "a clock that went back";
}

}  // namespace
