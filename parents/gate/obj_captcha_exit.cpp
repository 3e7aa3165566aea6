/*
 * Delays the outside tap by a timer: a press starts it, further presses do not restart it, and the
 * position is tested against the panel only when it ends.
 */
#include "parents/gate/obj_captcha_exit.h"

#include "art/style.h"
#include "engine/game.h"
#include "parents/gate/obj_captcha.h"

namespace parents {

void obj_captcha_exit::onPressed() {
  if (!timerRunning(kSquashEnd)) setTimer(kSquashEnd, kSquashFrames);
}

void obj_captcha_exit::onTimer(int index) {
  if (index != kSquashEnd) return;
  auto* gate = openGate(game());
  if (gate && !gate->covers(mt_mouse_x, mt_mouse_y)) gate->closeBy("test_screen_tap");
}

void obj_captcha_exit::onDraw() {
  const auto& v = game().views()[0];
  game().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, {0, 0, 0, 255}, kAlpha);
}

}  // namespace parents
