// Logic runs at a fixed number of steps per second whatever the screen's refresh rate: the
// clock turns the time since the last frame into the number of steps due now.
#pragma once

namespace engine {

class FrameClock {
 public:
  explicit FrameClock(int stepsPerSecond) : step_(1.0 / stepsPerSecond) {}
  // Seconds since the previous call; returns the steps to run now (0 on a fast screen's extra
  // frames). After a stall (a hidden tab, a slow load) the lost time is dropped, not caught up.
  int advance(double seconds) {
    if (seconds < 0) seconds = 0;
    owed_ += seconds;
    int steps = 0;
    // A step and a half is due within a frame's jitter of a 60 Hz screen: one step, not two.
    while (owed_ >= step_ * 0.5 && steps < kMaxSteps) owed_ -= step_, ++steps;
    if (owed_ >= step_ * 0.5) owed_ = 0;  // still behind after the most steps: a stall
    // The first frame is due at once: the clock starts with it, nobody waits a frame for a start.
    if (!started_) {
      started_ = true;
      if (steps == 0) steps = 1, owed_ = 0;
    }
    return steps;
  }
  // The next frame steps at once, as the first does: after a frame that showed nothing (the start
  // scene), the first one that shows something keeps nobody waiting.
  void restart() { started_ = false; }

 private:
  static constexpr int kMaxSteps = 4;
  double step_;
  double owed_ = 0;
  bool started_ = false;
};

}  // namespace engine
