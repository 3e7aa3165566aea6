// The squash button base: a press plays the click and squashes the button by 8 scene units on
// average over eight frames (three steps in, one past, four back); when the squash ends, user
// event 15 runs the button's action. Descendants put their action in onUser(15) and do not react
// to the press directly; descendants that override onStep call obj_btn::onStep() first.
#pragma once
#include "input/mtObj.h"

namespace input {

inline constexpr int kButtonAction = 15;  // the user event a finished squash runs

class obj_btn : public mtObj {
 public:
  bool down = false;     // a squash is running
  double adjScaleX = 1;  // size factor of the squash

  void onPressed() override;
  void onStep() override;

  // The squash in progress, for the curious (tests, descendants that draw a shadow).
  double squashStartScale() const { return startScale_; }
  double squashPressedScale() const { return pressedScale_; }

 private:
  double startScale_ = 1, pressedScale_ = 1, step_ = 0, sign_ = 1;
};

}  // namespace input
