// The coloured letter the child drags in the outline game. It follows the finger (keeping the grab
// offset), stays inside the scene's sides and the view's top, and keeps clear of the view's bottom
// by 50 density-independent pixels. A press stops the hint, a release starts it again. Dropped on
// the return-to-menu button, it slides back to where it was picked up, so none hides under it.
#pragma once
#include "input/mtObj.h"

namespace games {

class playGamePouring : public input::mtObj {
 public:
  static constexpr double kBottomClearance = 50;  // density-independent pixels
  static constexpr double kBaselineDpi = 160;

  bool md = false;
  double md_x = 0, md_y = 0;  // the letter's position minus the finger's at the press
  int value = 0;              // the letter value it shows
  double pick_x = 0, pick_y = 0;  // where the last drag began
  static constexpr int kSlideBackFrames = 10;
  bool slidingBack() const { return slideLeft_ > 0; }

  void onCreate() override;
  void onPressed() override;
  void onGlobalRelease() override;
  void onStep() override;
  // Shows the pouring picture of a letter value.
  void setLetter(int value);

 private:
  void keepInside();
  bool overMenuButton() const;
  int slideLeft_ = 0;
};

}  // namespace games
