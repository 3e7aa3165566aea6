// The next button that closes stages one and two. Started (timer 0) when the stage is done, it
// praises the child (in stage one: "you've learned the letter", the letter, a flying medal and
// "take your candy"), then shows itself and pulses; a press squeezes it, clicks and hands the
// letter back to the router.
#pragma once
#include "input/obj_press.h"
#include "ui/buttons/press_squeeze.h"

namespace learn {

class learnAndTraceNextButton : public input::obj_press {
 public:
  static constexpr int kStartTimer = 0;
  enum : int { kLetter = 1, kShrink = 2, kGrow = 3, kAction = 4, kPulseUp = 5, kPulseDown = 6, kMedal = 7 };  // timers
  static constexpr double kAnimationSpeed = 0.2;
  static constexpr double kPulseStep = 0.02, kPulseHigh = 1.05, kPulseLow = 0.95;
  static constexpr double kPressStep = 0.05, kPressedScale = 0.7;

  void onCreate() override;
  void onTimer(int index) override;

 protected:
  void md_handle() override;

 private:
  // The squeeze of a press, while the pulse acts on the same scale.
  static constexpr ui::PressSqueeze kSqueeze{kShrink, kGrow, kAction, kPressedScale, kPressStep};
  void setScale(double s) { xscale = yscale = s; }
  void start();
};

}  // namespace learn
