// mainMenuLamp: the lamp over the menu. It starts dark; every press on it switches the light.
#pragma once
#include "input/mtObj.h"

namespace menu {

class mainMenuLamp : public input::mtObj {
 public:
  static constexpr const char* kSprite = "spr_menu_lamp";

  void onCreate() override;
  void onPressed() override;
  // Its shape is hit while it is hidden too, so it draws only when lit.
  void onDraw() override;
  // Only the lamp itself is its shape, not the glow around it.
  bool mtHit(double px, double py) const override;
  bool lit() const { return lit_; }

 private:
  bool lit_ = false;
};

}  // namespace menu
