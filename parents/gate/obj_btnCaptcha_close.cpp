/*
 * Closes the open gate through closeBy when the button's squash ends; with no gate open the event
 * does nothing.
 */
#include "parents/gate/obj_btnCaptcha_close.h"

#include "engine/game.h"
#include "parents/gate/obj_captcha.h"

namespace parents {

void obj_btnCaptcha_close::onCreate() { setSprite("spr_cross"); }

void obj_btnCaptcha_close::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* gate = openGate(game())) gate->closeBy("test_close_tap");
}

}  // namespace parents
