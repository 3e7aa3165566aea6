// The base of the letters that pop when shown or pressed (the guess game's, the review room's and
// stage three's): one scale for both axes, stepped by the pop frames of ui/cards/pop_steps.h on
// timers of each letter's own. What a letter says and what follows its pop are its own.
#pragma once
#include "input/obj_press.h"
#include "ui/cards/pop_steps.h"

namespace ui {

class poppingLetter : public input::obj_press {
 public:
  double scale() const { return xscale; }
  void setScale(double s) { xscale = yscale = s; }
};

}  // namespace ui
