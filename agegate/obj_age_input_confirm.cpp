/*
 * Plays the confirm button's dip and, when it ends, acts on the state of the age gate's window. A
 * press only starts the animation; onStep carries it on and calls act at the end. There the
 * window's start flag decides between opening the year list and finishing the gate with the
 * window's age.
 */
#include "agegate/obj_age_input_confirm.h"

#include <cmath>

#include "agegate/consent_module.h"
#include "agegate/obj_age_input_list.h"
#include "agegate/obj_age_input_window.h"
#include "analytics/send_event.h"
#include "art/age_gate_art.h"
#include "engine/game.h"
#include "input/obj_btn.h"

namespace agegate {

namespace {
constexpr double kStep = 0.1, kDip = 0.05;
constexpr int kAdultAbove = 13;

void squashButtonsTakeTouches(engine::Game& g, bool on) {
  g.each<input::obj_btn>([on](input::obj_btn& b) { b.mt_enable = on; });
}
}  // namespace

void obj_age_input_confirm::onCreate() {
  setSprite(art::kAgeConfirm);
  label_.make(game(), "txt1_1", currentAgeTexts(game()).confirm, 30, 6, 300);
}

void obj_age_input_confirm::onDestroy() { label_.release(game()); }

void obj_age_input_confirm::onPressed() {
  if (animating) return;
  animating = true;
  position = kStep;
  startScale_ = xscale;
  // The scale falls linearly to the middle of the dip and rises again: position 0.1 gives 0.99 of
  // the starting scale, 0.5 gives 0.95 and 1 gives the full scale.
  xscale = yscale = startScale_ * (1 - kDip + kDip * std::abs(2 * position - 1));
  squashButtonsTakeTouches(game(), false);
}

void obj_age_input_confirm::onStep() {
  if (!animating) return;
  position += kStep;
  xscale = yscale = startScale_ * (1 - kDip + kDip * std::abs(2 * position - 1));
  // Ten additions of 0.1 come out just below 1 in floating point; without the tolerance the dip
  // would last one frame longer.
  if (position < 1 - 1e-5) return;
  animating = false;
  xscale = yscale = startScale_;
  squashButtonsTakeTouches(game(), true);
  act();
}

void obj_age_input_confirm::act() {
  auto& g = game();
  auto* window = g.first<obj_age_input_window>();
  if (!window) return;
  if (!window->start) {
    const int age = window->age;
    g.service<consentModule>().setUserAge(age);
    analytics::send_event(g, "ads_counter", "age_gate", "age_input", age);
    // The comparison is strict: 13 is reported as false, 14 as true.
    analytics::send_event(g, "ads_counter", "age_gate", "adult", age > kAdultAbove);
    // Undoes the pauseAll of the window's onCreate; the window does not resume the sound itself
    // when it is destroyed.
    g.audio().resumeAll();
    g.gotoScene("newMainMenu");
    window->destroy();
  } else if (!g.exists<obj_age_input_list>()) {
    window->openList(true);
  }
}

void obj_age_input_confirm::onDraw() {
  drawSelf();
  label_.draw(game(), x, y, {0, 0, 0, 255});
}

}  // namespace agegate
