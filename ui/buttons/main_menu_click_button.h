// mainMenuClickButton: the press animation of the menu's buttons. A press shrinks the button in four
// frames to 0.8, clicks, grows it back in four frames and runs the action (timer 2) one frame later.
// While the finger stays down the animation starts again as soon as it has finished.
#pragma once
#include "input/obj_press.h"

namespace ui {

class mainMenuClickButton : public input::obj_press {
 public:
  static constexpr int kShrink = 0, kGrow = 1, kAction = 2;
  void onTimer(int index) override;

  double scale() const { return xscale; }
  void setScale(double s) { xscale = yscale = s; }

 protected:
  void md_handle() override;
  virtual void action() {}
  // Whether presses wait: the menu's buttons are blocked or a window, the gate or the language list is up.
  bool inputBlocked();
};

}  // namespace ui
