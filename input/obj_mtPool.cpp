#include "input/obj_mtPool.h"

#include <utility>

#include "engine/game.h"
#include "input/mtObj.h"

namespace input {

namespace {
constexpr double kNoDepth = 4294967296.0;  // behind anything an entity can be
}

void obj_mtPool::onBeginFrame() {
  auto& g = game();
  const auto& in = g.input();
  for (int k = 0; k < platform::kFingers; ++k) {
    const auto& f = in.fingers[k];
    pressed[k] = f.pressed;
    released[k] = f.released;
    mt_pressed_coord_x[k] = f.x;
    mt_pressed_coord_y[k] = f.y;
  }
  routeBackKey();
  releaseQuickClick();

  double bestDepth = kNoDepth;
  mtObj* winner = nullptr;
  int winnerFinger = -1;
  // Entities made by the hooks below join the scan next frame, as in every other phase.
  for (mtObj* e : touchables()) {
    if (!e->alive() || !e->mt_enable) continue;
    if (e->mt_global) hearGlobally(*e);
    for (int k = 0; k < platform::kFingers && e->alive(); ++k) {
      if (e->mt_devId_p == k) copyPosition(*e, k);
      const bool releasing = released[k] && e->mt_devId_p == k;
      if (!pressed[k] && !releasing) continue;  // a finger that neither lands nor lifts asks no shape
      const bool hit = hits(*e, k);
      if (pressed[k] && hit && e->depth() < bestDepth) winner = e, winnerFinger = k, bestDepth = e->depth();
      if (releasing) releaseOwned(*e, hit);
    }
  }

  // A hook of an entity scanned later may have removed or disabled the winner.
  if (winner && winner->alive() && winner->mt_enable) {
    winner->mt_devId_p = winnerFinger;
    copyPosition(*winner, winnerFinger);
    winner->onPressed();
    // A press and its release in the same frame (a quick click): the release follows next frame,
    // so a press-and-hold entity runs its hold once and nothing stays owned with no finger on it.
    if (released[winnerFinger] && winner->alive() && winner->mt_devId_p == winnerFinger)
      quick_ = {winner->id(), winnerFinger, mt_pressed_coord_x[winnerFinger], mt_pressed_coord_y[winnerFinger]};
  }
  g.clearPrimaryButton();
}

void obj_mtPool::routeBackKey() {
  auto& g = game();
  if (!g.input().backPressed) return;
  g.consumeBackKey();
  if (backKeyPending()) return;  // a delivery is pending: this press is dropped
  engine::Entity* target = nullptr;
  for (const auto& owned : g.entities()) {
    engine::Entity* e = owned.get();
    if (!e->alive() || !e->tracksBackKey() || e->depth() >= kBackKeyDepthLimit) continue;
    if (!target || e->depth() < target->depth()) target = e;
  }
  backTarget_ = target ? target->id() : 0;
  setTimer(kBackKeyTimer, 1);  // the next frame
}

void obj_mtPool::onTimer(int index) {
  if (index != kBackKeyTimer) return;
  const std::uint64_t id = backTarget_;
  backTarget_ = 0;
  if (!id) return;
  for (const auto& owned : game().entities())
    if (owned->id() == id) {
      if (owned->alive()) owned->onBackKey();
      return;
    }
}

const std::vector<mtObj*>& obj_mtPool::touchables() {
  if (touchablesVersion_ != game().entityListVersion()) {
    touchables_.clear();
    for (const auto& e : game().entities())
      if (auto* t = dynamic_cast<mtObj*>(e.get())) touchables_.push_back(t);
    touchablesVersion_ = game().entityListVersion();
  }
  return touchables_;
}

void obj_mtPool::releaseQuickClick() {
  const QuickRelease q = std::exchange(quick_, {});
  if (!q.owner) return;
  for (const auto& owned : game().entities()) {
    if (owned->id() != q.owner) continue;
    auto* e = dynamic_cast<mtObj*>(owned.get());
    if (!e || !e->alive() || e->mt_devId_p != q.finger) return;
    e->mt_mouse_x = q.x, e->mt_mouse_y = q.y;
    releaseOwned(*e, e->mtHit(q.x, q.y));
    return;
  }
}

void obj_mtPool::hearGlobally(mtObj& e) {
  for (int n = 0; n < platform::kFingers && e.alive(); ++n) {
    if (pressed[n]) {
      e.mt_globalDevId = n;
      copyPosition(e, n);
      e.onGlobalPress();
    }
    if (released[n]) {
      copyPosition(e, n);
      e.onGlobalRelease();
    }
    if (n == e.mt_globalDevId) copyPosition(e, n);
  }
}

bool obj_mtPool::hits(const mtObj& e, int finger) const {
  return e.mtHit(mt_pressed_coord_x[finger], mt_pressed_coord_y[finger]);
}

void obj_mtPool::copyPosition(mtObj& e, int finger) const {
  e.mt_mouse_x = mt_pressed_coord_x[finger];
  e.mt_mouse_y = mt_pressed_coord_y[finger];
}

void obj_mtPool::releaseOwned(mtObj& e, bool over) {
  if (over) e.onReleased();
  if (e.alive()) e.onGlobalRelease();
  e.mt_devId_p = -1;
}

}  // namespace input
