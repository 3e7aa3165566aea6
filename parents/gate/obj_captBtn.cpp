/*
 * Passes the button's value to the open gate, writing pv before it raises kCheckAnswer, because
 * the gate's handler compares pv with its result.
 */
#include "parents/gate/obj_captBtn.h"

#include "art/parents_art.h"
#include "engine/game.h"
#include "parents/gate/obj_captcha.h"

namespace parents {

void obj_captBtn::setValue(int value, bool large) {
  val = value;
  setSprite(large ? art::kCaptchaChoiceButton : art::kCaptchaDigitButton);
  imageSpeed = 0;
}

void obj_captBtn::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* gate = openGate(game())) {
    gate->pv = val;
    gate->userEvent(obj_captcha::kCheckAnswer);
  }
}

void obj_captBtn::onDraw() {
  drawSelf();
  // Looked up by val at each draw, so the picture follows setValue.
  const auto* number = game().sprites().find(art::kCaptchaNumberPrefix + std::to_string(val));
  game().draw().sprite(number, 0, x, y, xscale * kNumberScale, yscale * kNumberScale);
}

}  // namespace parents
