// The big letter of stage one. It pops up (grows to its peak and settles back) when the controller
// says so; at the end of the first pop of the first showing it asks the child to repeat the letter
// and starts the pictures. Afterwards a press makes it pop and say itself again.
#pragma once
#include "input/obj_press.h"

namespace learn {

class learnAndTraceFirstStageLetter : public input::obj_press {
 public:
  static constexpr int kPopTimer = 0;
  static constexpr double kStep = 0.05;  // scale per frame

  void onCreate() override;
  void onTimer(int index) override;

 protected:
  void md_handle() override;

 private:
  static constexpr int kSettleTimer = 2, kRepeatTimer = 3, kSayTimer = 4;
  static constexpr double kRepeatPauseSeconds = 1.5;
  void setScale(double s) { xscale = yscale = s; }
  void sayLetter();
};

}  // namespace learn
