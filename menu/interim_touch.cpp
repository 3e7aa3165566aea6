/*
 * Delivers touches and the back key to the menu's entities. Each frame the pool hands releases to
 * the entity that remembers the finger, then gives at most one new press to the lowest-depth
 * entity hit. A pressed button runs its squash in onStep() and fires its action at the end.
 */
#include "menu/interim_touch.h"

#include <cmath>

#include "audio/sound_playback.h"
#include "engine/game.h"

namespace menu::interim {

namespace {
constexpr double kTolerance = 0.00001;
constexpr double kNoDepth = 4294967296.0;
constexpr double kBackKeyDepthLimit = 99999;
}  // namespace

void obj_btn::onPressed() {
  if (!visible || down) return;
  audio::playClick(game());
  startScale_ = xscale;
  sign_ = xscale < 0 ? -1 : 1;
  const double w = (width() + height()) / 2;
  // A 100 by 100 button at scale 1 with adjScaleX 1 gets 0.92 here and a step of about -0.027. A
  // size of 0 gives a step of 0, and the action fires on the next step.
  pressedScale_ = w > 0 ? (w - 8 * adjScaleX) / w * startScale_ : startScale_;
  step_ = (pressedScale_ - startScale_) / 3;
  down = true;
}

void obj_btn::onStep() {
  if (!down) return;
  xscale += step_;
  yscale = xscale * sign_;
  // Turns round one step past the pressed scale: 0.92 comes on frame 3, 0.893 on frame 4 and 1
  // again on frame 8. The tolerance keeps rounding at 0.92 from flipping the step a second time.
  if (std::abs(xscale) < std::abs(pressedScale_) - kTolerance) step_ = -step_;
  if (std::abs(xscale - startScale_) <= kTolerance) {
    xscale = startScale_;
    yscale = std::abs(xscale);
    down = false;
    userEvent(kAction);
  }
}

void obj_mtPool::onBeginFrame() {
  auto& g = game();
  const auto& in = g.input();
  if (in.backPressed && timer[1] <= 0) {
    engine::Entity* target = nullptr;
    for (auto& owned : g.entities()) {
      auto* e = owned.get();
      if (e->alive() && e->tracksBackKey() && e->depth() < kBackKeyDepthLimit && (!target || e->depth() < target->depth()))
        target = e;
    }
    // Kept as an id, because the entity may be destroyed before the timer delivers the key.
    backTarget_ = target ? target->id() : 0;
    setTimer(1, 1);
  }
  mtObj* winner = nullptr;
  int winnerFinger = -1;
  double best = kNoDepth;
  for (mtObj* t : g.all<mtObj>()) {
    if (!t->alive() || !t->mt_enable) continue;
    if (t->mt_global) {
      for (int n = 0; n < platform::kFingers; ++n) {
        const auto& f = in.fingers[n];
        if (f.pressed) t->mt_globalDevId = n, t->mt_mouse_x = f.x, t->mt_mouse_y = f.y, t->onGlobalPress();
        if (f.released) t->mt_mouse_x = f.x, t->mt_mouse_y = f.y, t->onGlobalRelease();
        if (n == t->mt_globalDevId) t->mt_mouse_x = f.x, t->mt_mouse_y = f.y;
      }
    }
    for (int k = 0; k < platform::kFingers && t->alive(); ++k) {
      const auto& f = in.fingers[k];
      const bool hit = t->mt_prec ? t->hitPrecise(f.x, f.y) : t->hitBox(f.x, f.y);
      if (t->mt_devId_p == k) t->mt_mouse_x = f.x, t->mt_mouse_y = f.y;
      if (f.pressed && hit && t->depth() < best) winner = t, winnerFinger = k, best = t->depth();
      // onReleased() needs the finger lifted over the entity; onGlobalRelease() follows in either
      // case.
      if (f.released && t->mt_devId_p == k) {
        if (hit) t->onReleased();
        t->onGlobalRelease();
        t->mt_devId_p = -1;
      }
    }
  }
  // A hook run later in the loop may have destroyed the winner.
  if (winner && winner->alive()) {
    const auto& f = in.fingers[winnerFinger];
    winner->mt_devId_p = winnerFinger;
    winner->mt_mouse_x = f.x, winner->mt_mouse_y = f.y;
    winner->onPressed();
  }
}

void obj_mtPool::onTimer(int index) {
  if (index != 1) return;
  for (auto& owned : game().entities())
    if (owned->alive() && owned->id() == backTarget_) {
      owned->onBackKey();
      break;
    }
  backTarget_ = 0;
}

}  // namespace menu::interim
