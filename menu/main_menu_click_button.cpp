/*
 * Runs a click as a chain of timers: the button shrinks to 0.8, plays the click sound, grows back
 * to 1 and only then calls action.
 */
#include "menu/main_menu_click_button.h"

#include "audio/sound_playback.h"
#include "core/session.h"
#include "menu/overlays.h"

namespace menu {

namespace {
// Repeated steps of 0.05 do not sum exactly, so without the tolerance rounding could add a step.
constexpr double kPressedScale = 0.8, kStep = 0.05, kTolerance = 0.00001;
}

bool mainMenuClickButton::inputBlocked() {
  auto& g = game();
  return core::session(g).isMenuButtonsBlocked || exitWindowUp(g) || parentalGateUp(g) || languageListUp(g);
}

void mainMenuClickButton::md_handle() {
  if (inputBlocked()) return;
  // A shrink or growth in progress is not started over by further calls.
  if (timer[kShrink] <= 0 && timer[kGrow] <= 0) setTimer(kShrink, 1);
}

void mainMenuClickButton::onTimer(int index) {
  switch (index) {
    case kShrink:
      if (scale() > kPressedScale + kTolerance) {
        setScale(scale() - kStep);
        setTimer(kShrink, 1);
      } else {
        audio::playClick(game());
        setTimer(kGrow, 1);
      }
      break;
    case kGrow:
      if (scale() < 1 - kTolerance) {
        setScale(scale() + kStep);
        setTimer(kGrow, 1);
      } else {
        setScale(1);
        setTimer(kAction, 1);
      }
      break;
    case kAction:
      action();
      break;
    default:
      break;
  }
}

}  // namespace menu
