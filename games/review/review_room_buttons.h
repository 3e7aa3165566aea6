// The review room's next and previous buttons. A press (while the interface is free and the button
// is not already animating) clicks, stops the hint, counts the step, and squashes the button
// (shrink to 0.7, grow back to 1); when the squash ends the controller shows the next or previous
// letter. Held, the button steps again each time its squash has ended.
#pragma once
#include "input/obj_press.h"

namespace games {

class reviewRoomStepButton : public input::obj_press {
 public:
  static constexpr double kStep = 0.05, kSquashed = 0.7;  // scale per frame, and the smallest

  void onCreate() override;
  void onTimer(int index) override;

 protected:
  // shrink, grow and done: the button's three timers; controllerTimer: what the controller runs.
  reviewRoomStepButton(int shrink, int grow, int done, int controllerTimer, bool onlyWhenShown, const char* sprite)
      : shrink_(shrink), grow_(grow), done_(done), controllerTimer_(controllerTimer),
        onlyWhenShown_(onlyWhenShown), sprite_(sprite) {}
  void md_handle() override;

 private:
  int shrink_, grow_, done_, controllerTimer_;
  bool onlyWhenShown_;
  const char* sprite_;
  void setScale(double s) { xscale = yscale = s; }
};

class reviewRoomNextButton : public reviewRoomStepButton {
 public:
  reviewRoomNextButton();
};

class reviewRoomPrevButton : public reviewRoomStepButton {
 public:
  reviewRoomPrevButton();
};

}  // namespace games
