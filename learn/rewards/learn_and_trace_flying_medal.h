// A medal ("candy") that waits, then flies from the scene's corner to the centre, growing, and on
// into the first empty slot of the medal row, shrinking. Touching any slot awards the medal there.
// A chain of medals starts one another half a second apart (cnt counts those still to come).
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceFlyingMedal_2 : public engine::Entity {
 public:
  static constexpr double kDepth = -50;  // in front of the scene, behind windows
  static constexpr double kStartScale = 0.1, kCentreScale = 0.6;
  static constexpr double kToCentreSpeed = 30, kToSlotSpeed = 15;  // units per frame
  static constexpr double kGrow = 0.05, kShrink = 0.05;            // per frame
  static constexpr double kCentreReach = 30;                       // close enough to the centre in x and in y
  static constexpr double kChainDelaySeconds = 0.5;
  static constexpr int kToSlotTimer = 0;    // each frame a step towards the first empty slot
  static constexpr int kToCentreTimer = 1;  // each frame a step towards the centre, then to the slot
  static constexpr int kTakeOffTimer = 2;   // the flight's sound as it leaves
  static constexpr int kChainTimer = 3;     // starts the next medal of the chain

  int cnt = 0;  // medals this one still starts after itself

  void onCreate() override;
  void onTimer(int index) override;
  void onEndStep() override;
  void onDraw() override;

 private:
};

}  // namespace learn
