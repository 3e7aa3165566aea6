/*
 * The button's own scale records how far the squeeze has got: each call moves it one step and sets
 * the same timer again, or hands over to the next timer.
 */
#include "ui/buttons/press_squeeze.h"

#include "audio/sound_playback.h"

namespace ui {

namespace {
constexpr double kTolerance = 0.00001;  // so that the steps stop on their bound
}

void PressSqueeze::onTimer(engine::Entity& button, int index) const {
  auto setScale = [&](double v) { button.xscale = button.yscale = v; };
  const double scale = button.xscale;
  if (index == shrinkTimer) {
    // From 1 in steps of 0.05 the fourth frame reaches 0.8, and the fifth finds it there and
    // clicks.
    if (scale > pressedScale + kTolerance) {
      setScale(scale - step);
      button.setTimer(shrinkTimer, 1);
    } else {
      audio::playClick(button.game());
      button.setTimer(growTimer, 1);
    }
  } else if (index == growTimer) {
    if (scale < 1 - kTolerance) {
      setScale(scale + step);
      button.setTimer(growTimer, 1);
    } else {
      // Drops the rounding that the repeated steps leave behind.
      setScale(1);
      button.setTimer(actionTimer, 1);
    }
  }
}

}  // namespace ui
