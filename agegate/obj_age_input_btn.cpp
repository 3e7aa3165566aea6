/*
 * Runs the year list's two buttons: they are created asleep, get their type and label from the
 * list, wake by timer and pass presses on to the list. An accepted press closes the list, which
 * destroys both buttons, including the one being pressed.
 */
#include "agegate/obj_age_input_btn.h"

#include "agegate/obj_age_input_list.h"
#include "art/age_gate_art.h"
#include "engine/game.h"

namespace agegate {

namespace {
constexpr platform::Rgba kLabelBlue{70, 179, 243, 255};
}

void obj_age_input_btn::onCreate() {
  setSprite(art::kAgeListButton);
  mt_enable = false;
  setTimer(kWake, kWakeFrames);
}

void obj_age_input_btn::setType(int t) {
  type = t;
  const auto& texts = currentAgeTexts(game());
  if (type == obj_age_input_list::kOk) label_.make(game(), "txt2_1", texts.ok, 30, 5, 300);
  else label_.make(game(), "txt2_2", texts.cancel, 30, 4, 300);
}

void obj_age_input_btn::onDestroy() { label_.release(game()); }

void obj_age_input_btn::onTimer(int index) {
  if (index == kWake) mt_enable = true;
}

void obj_age_input_btn::onPressed() {
  // held lasts until the finger lifts, so an OK the list refuses, for instance while it still
  // coasts, needs a new press.
  if (held) return;
  held = true;
  if (auto* list = game().first<obj_age_input_list>()) list->userEvent(type);
}

void obj_age_input_btn::onDraw() {
  drawSelf();
  label_.draw(game(), x, y, kLabelBlue);
}

}  // namespace agegate
