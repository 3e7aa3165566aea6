/*
 * Plays a fixed timeline on one timer: the pressed frame after 14 frames, the lifted one after 12
 * more, fading from 6 later and removal 10 after that. Alpha runs separately in onStep.
 */
#include "menu/obj_hand_click.h"

#include <algorithm>

#include "engine/game.h"

namespace menu {

namespace {
constexpr double kFade = 0.1;
constexpr double kDepth = -9000;
// One timer walks the timeline, so each step waits exactly its frames.
constexpr int kStep = 0;
constexpr int kPressAfter = 14, kLiftAfter = 12, kHideAfter = 6, kRemoveAfter = 10;
}  // namespace

obj_hand_click* show_click_hand(engine::Game& game, double x, double y) {
  return game.create<obj_hand_click>(x, y, kDepth);
}

void obj_hand_click::onCreate() {
  setSprite("spr_hand_click");
  imageSpeed = 0;
  alpha = 0;
  show = true;
  setTimer(kStep, kPressAfter);
}

// A full fade takes ten steps, so the hand is opaque before the press and gone when it is removed.
void obj_hand_click::onStep() { alpha = std::clamp(alpha + (show ? kFade : -kFade), 0.0, 1.0); }

void obj_hand_click::onTimer(int index) {
  if (index != kStep) return;
  switch (phase_++) {
    case 0:
      imageIndex = 1;
      setTimer(kStep, kLiftAfter);
      break;
    case 1:
      imageIndex = 0;
      setTimer(kStep, kHideAfter);
      break;
    case 2:
      show = false;
      setTimer(kStep, kRemoveAfter);
      break;
    default:
      destroy();
      break;
  }
}

}  // namespace menu
