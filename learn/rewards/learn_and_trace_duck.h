// A rubber duck toy: a press quacks it (when the sound is on), its beak moving for as long as the
// quack lasts; presses during a quack are ignored.
#pragma once
#include "input/mtObj.h"

namespace learn {

class learnAndTraceDuck : public input::mtObj {
 public:
  static constexpr double kQuackGain = 0.5;
  static constexpr double kBeakSpeed = 0.3;  // frames of the picture per game frame
  static constexpr int kQuackTimer = 0;      // runs while the quack lasts; its end closes the beak

  void onCreate() override;
  void onPressed() override;
  void onTimer(int index) override;
};

}  // namespace learn
