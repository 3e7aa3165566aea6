// The coloured letter the child drags in the outline game. It follows the finger (keeping the grab
// offset), stays inside the scene's sides and the view's top, and keeps clear of the view's bottom
// by 50 density-independent pixels. A press stops the hint, a release starts it again.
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

  void onCreate() override;
  void onPressed() override;
  void onGlobalRelease() override;
  void onStep() override;
  // Shows the pouring picture of a letter value.
  void setLetter(int value);

 private:
  void keepInside();
};

}  // namespace games
