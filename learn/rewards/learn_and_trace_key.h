// The key that opens a newly unlocked letter on the pick grid: from off-screen it flies to the
// centre, growing, then on to the lock, shrinking, and opens it. When it goes, in every case, it
// chimes and jolts the view; with no lock to open it goes at once.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceKey : public engine::Entity {
 public:
  static constexpr double kStartScale = 0.1, kCentreScale = 0.6, kEndScale = 0.05;
  static constexpr double kToCentreSpeed = 30, kToLockSpeed = 15;  // units per frame
  static constexpr double kGrow = 0.02, kShrink = 0.05;
  static constexpr double kCentreReach = 30, kLockReach = 15;
  static constexpr int kPauseAtCentre = 15;    // frames
  static constexpr double kLetterOffset = 35;  // the grid's letter sits up and left of its lock
  static constexpr int kToLockTimer = 0, kToCentreTimer = 1;  // each frame a step of the flight
  // What the key fires on arrival: the lock's shaking and its tile's opening (their own timers).
  static constexpr int kLockShakeTimer = 0, kTileOpenLockTimer = 1;

  void onCreate() override;
  void onTimer(int index) override;
  void onEndStep() override;
  void onDestroy() override;

  double destinationX() const { return destX_; }
  double destinationY() const { return destY_; }

 private:
  double destX_ = 0, destY_ = 0;
  engine::Entity* target();
};

}  // namespace learn
