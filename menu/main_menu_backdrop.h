// The main menu's backdrop: sky, hills and the dark lamp hanging from the top, behind everything.
#pragma once
#include "display/background.h"

namespace menu {

inline constexpr const char* kMenuBackdrop = "spr_background_menu";

class mainMenuBackdrop : public display::background {
 public:
  static constexpr double kDepth = 10000;
  // Where the lamp hangs; the lit lamp entity stands on the bulb.
  static constexpr double kLampX = 88, kLampY = 150;
  void onCreate() override;

 protected:
  void drawBackground() override;
};

}  // namespace menu
