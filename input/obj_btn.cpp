#include "input/obj_btn.h"

#include <cmath>

#include "audio/sound_playback.h"
#include "engine/game.h"

namespace input {

namespace {
constexpr double kSquashUnits = 8;   // how far the button shrinks, on average over width and height
constexpr double kSquashCycles = 8;  // frames of a whole squash
constexpr double kTolerance = 0.00001;
}  // namespace

void obj_btn::onPressed() {
  if (!visible || down) return;
  audio::playClick(game());
  const double s = xscale;
  const double w = (width() + height()) / 2;
  if (w <= 0) {  // nothing drawn to squash: act at once
    onUser(kButtonAction);
    return;
  }
  down = true;
  startScale_ = s;
  sign_ = s < 0 ? -1 : 1;
  pressedScale_ = (w - kSquashUnits * adjScaleX) / w * s;
  step_ = (pressedScale_ - s) / ((kSquashCycles - 2) / 2);
}

void obj_btn::onStep() {
  if (!down) return;
  xscale += step_;
  yscale = xscale * sign_;
  if (std::abs(xscale) < std::abs(pressedScale_) - kTolerance) step_ = -step_;
  if (std::abs(xscale - startScale_) <= kTolerance) {
    xscale = startScale_;
    yscale = xscale * sign_;
    step_ = -step_;
    down = false;
    onUser(kButtonAction);
  }
}

}  // namespace input
