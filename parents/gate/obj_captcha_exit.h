// obj_captcha_exit: the half-transparent layer over the whole view behind the parental gate. It
// takes every press that misses the gate's buttons; eight frames later (the squash's timing, without
// its click) a press that was not on the panel closes the gate and counts "test_screen_tap".
#pragma once
#include "input/mtObj.h"

namespace parents {

class obj_captcha_exit : public input::mtObj {
 public:
  static constexpr int kSquashEnd = 0;
  static constexpr int kSquashFrames = 8;
  static constexpr double kAlpha = 0.5;

  void onPressed() override;
  void onTimer(int index) override;
  void onDraw() override;
  bool mtHit(double, double) const override { return true; }
};

}  // namespace parents
