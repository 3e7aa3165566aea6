/*
 * Shakes view 0 by alternating, one frame each, between a displaced position and the saved one.
 * The view itself tells which comes next; currentTimes and currentSpeed in the course state hold
 * the cycle and its amplitude. onDestroy puts the view back if the jolt is cut short.
 */
#include "learn/rewards/learn_and_trace_jolting_controller.h"

#include "engine/game.h"
#include "learn/course_state.h"

namespace learn {

void learnAndTraceJoltingController::onCreate() {
  if (game().count<learnAndTraceJoltingController>() > 1) {
    // shaking_ is still false here, so onDestroy leaves the view to the jolt already running.
    destroy();
    return;
  }
  shaking_ = true;
  viewX_ = game().views()[0].x;
  viewY_ = game().views()[0].y;
  auto& state = courseState(game());
  state.currentTimes = 0;
  state.currentSpeed = kStartAmplitude;
  setTimer(kJoltTimer, 1);
}

void learnAndTraceJoltingController::onTimer(int index) {
  if (index != kJoltTimer) return;
  auto& view = game().views()[0];
  auto& state = courseState(game());
  const bool displaced = view.x != viewX_;
  if (displaced) {
    restore();
    if (secondHalf_) {
      ++state.currentTimes;
      if (state.currentTimes >= kCycles) {
        destroy();
        return;
      }
      // The amplitudes run 10, 5, 6: halved after the first cycle, then set to the last value.
      state.currentSpeed = state.currentTimes == 1 ? state.currentSpeed / 2 : kLastAmplitude;
    }
    secondHalf_ = !secondHalf_;
  } else {
    // Cycles one and two go down-left first; the last goes down-right first.
    const double d = state.currentSpeed * kDiagonal;
    const bool last = state.currentTimes == kCycles - 1;
    const double sx = (last ? 1 : -1) * (secondHalf_ ? -1 : 1);
    const double sy = secondHalf_ ? -1 : 1;
    view.x = viewX_ + sx * d;
    view.y = viewY_ + sy * d;
  }
  setTimer(kJoltTimer, 1);
}

void learnAndTraceJoltingController::restore() {
  auto& view = game().views()[0];
  view.x = viewX_;
  view.y = viewY_;
}

void learnAndTraceJoltingController::onDestroy() {
  if (shaking_) restore();
}

}  // namespace learn
