// mainMenuConfigurationButton: the parents' corner button. Held for 60 frames it opens the parental
// gate, whose sum leads on to the corner; a press shows the hold hint, and lifting the finger over
// the button cancels the hold.
#pragma once
#include "input/obj_press.h"

namespace menu {

class mainMenuConfigurationButton : public input::obj_press {
 public:
  static constexpr int kRefreshFrame = 0, kHintWatch = 1, kOpen = 5, kAnchor = 11;
  static constexpr int kHoldFrames = 60;
  static constexpr const char* kSprite = "spr_menu_parents";

  void onCreate() override;
  void onPressed() override;
  void onReleased() override;
  void onTimer(int index) override;
};

}  // namespace menu
