// A short jolt of the whole view when a medal lands or a key opens a lock: three cycles of four
// one-frame steps (out, back, out the other way, back), the first two along one diagonal, the
// last along the other. Only one jolt shakes at a time; a second one leaves at once.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceJoltingController : public engine::Entity {
 public:
  static constexpr int kCycles = 3;
  static constexpr double kStartAmplitude = 10;
  static constexpr double kLastAmplitude = 6;
  static constexpr double kDiagonal = 0.7071;
  static constexpr int kJoltTimer = 0;  // one step of the jolt per frame

  void onCreate() override;
  void onTimer(int index) override;
  void onDestroy() override;
  void onDraw() override {}

 private:
  double viewX_ = 0, viewY_ = 0;  // where the view was at creation
  bool secondHalf_ = false;       // the next displacement is the cycle's second one
  bool shaking_ = false;
  void restore();
};

}  // namespace learn
