// The press animation of the buttons: squeezed a step a frame down to a pressed scale, a click,
// grown back to 1 the same way and then, a frame later, the action. The steps are not clamped:
// another animation may act on the same scale meanwhile, and the two must add up.
#pragma once
#include "engine/entity.h"

namespace ui {

struct PressSqueeze {
  int shrinkTimer, growTimer, actionTimer;
  double pressedScale, step;

  // One frame of the squeeze when `index` is its shrink or grow timer; the action timer is the button's.
  void onTimer(engine::Entity& button, int index) const;
};

}  // namespace ui
