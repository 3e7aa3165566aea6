#include "menu/obj_hand_click.h"

#include <algorithm>

#include "engine/game.h"

namespace menu {

namespace {
constexpr double kFade = 0.1;
constexpr int kPress = 0, kLift = 1, kHide = 2, kRemove = 3;
constexpr int kPressAfter = 14, kLiftAfter = 12, kHideAfter = 6, kRemoveAfter = 10;
constexpr double kDepth = -9000;
}  // namespace

obj_hand_click* show_click_hand(engine::Game& game, double x, double y) {
  return game.create<obj_hand_click>(x, y, kDepth);
}

void obj_hand_click::onCreate() {
  setSprite("spr_hand_click");
  imageSpeed = 0;
  alpha = 0;
  show = true;
  setTimer(kPress, kPressAfter);
}

void obj_hand_click::onStep() { alpha = std::clamp(alpha + (show ? kFade : -kFade), 0.0, 1.0); }

void obj_hand_click::onTimer(int index) {
  switch (index) {
    case kPress:
      imageIndex = 1;
      setTimer(kLift, kLiftAfter);
      break;
    case kLift:
      imageIndex = 0;
      setTimer(kHide, kHideAfter);
      break;
    case kHide:
      show = false;
      setTimer(kRemove, kRemoveAfter);
      break;
    case kRemove:
      destroy();
      break;
    default:
      break;
  }
}

}  // namespace menu
