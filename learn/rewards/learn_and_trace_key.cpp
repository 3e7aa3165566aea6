/*
 * Flies a key to the lock whose entity id is in the course state. The centre timer rearms each
 * frame until the key is near the centre, then the lock timer takes over after a pause. Arrival is
 * decided in onEndStep, which fires the lock and its letter and destroys the key. The sound and
 * the jolt sit in onDestroy, so they also come when no lock was found.
 */
#include "learn/rewards/learn_and_trace_key.h"

#include <algorithm>
#include <cmath>

#include "art/learn_art.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/rewards/learn_and_trace_jolting_controller.h"
#include "progress/progress_store.h"

namespace learn {

// Looks the lock up by id on each call instead of keeping a pointer, so one that has gone yields
// null.
engine::Entity* learnAndTraceKey::target() {
  const auto id = courseState(game()).learnAndTraceAlphabetKeyTarget;
  if (id <= 0) return nullptr;
  for (const auto& e : game().entities())
    if (e->id() == static_cast<std::uint64_t>(id)) return e->alive() ? e.get() : nullptr;
  return nullptr;
}

void learnAndTraceKey::onCreate() {
  setSprite(art::kKey);
  imageSpeed = 0;
  visible = false;
  xscale = yscale = kStartScale;
  engine::Entity* lock = target();
  if (!lock) {
    destroy();
    return;
  }
  // The flight aims at this saved point, while onEndStep measures against the lock's present
  // position.
  destX_ = lock->x, destY_ = lock->y;
  setTimer(kToCentreTimer, game().frames(1));
}

void learnAndTraceKey::onTimer(int index) {
  auto& g = game();
  if (index == kToCentreTimer) {
    const double cx = g.sceneWidth() / 2, cy = g.sceneHeight() / 2;
    if (std::abs(x - cx) < kCentreReach && std::abs(y - cy) < kCentreReach) {
      setTimer(kToLockTimer, kPauseAtCentre);
      return;
    }
    moveTowards(cx, cy, kToCentreSpeed);
    if (xscale < kCentreScale) xscale = yscale = std::min(kCentreScale, xscale + kGrow);
    visible = true;
    setTimer(kToCentreTimer, 1);
  } else if (index == kToLockTimer) {
    moveTowards(destX_, destY_, kToLockSpeed);
    xscale = yscale = xscale > kEndScale ? std::max(kEndScale, xscale - kShrink) : kStartScale;
    setTimer(kToLockTimer, 1);
  }
}

void learnAndTraceKey::onEndStep() {
  // Passing over the lock on the way to the centre must not open it.
  if (timerRunning(kToCentreTimer)) return;
  engine::Entity* lock = target();
  if (!lock) return;
  const Box me = bounds(), b = lock->bounds();
  const bool touching = me.left <= b.right && b.left <= me.right && me.top <= b.bottom && b.top <= me.bottom;
  if (!touching || std::abs(x - lock->x) > kLockReach || std::abs(y - lock->y) > kLockReach) return;
  lock->onTimer(kLockShakeTimer);
  auto& state = courseState(game());
  // The letter is sought 35 units up and left: a lock at (400, 300) gives (365, 265).
  if (state.nearestPickGridLetter)
    if (engine::Entity* letter = state.nearestPickGridLetter(lock->x - kLetterOffset, lock->y - kLetterOffset))
      letter->onTimer(kTileOpenLockTimer);
  destroy();
}

void learnAndTraceKey::onDestroy() {
  auto& g = game();
  if (progress::gameProgress(g).getBool("sound")) g.sounds().play("snd_learn_and_trace_candy_arrive", 0.3);
  g.create<learnAndTraceJoltingController>(0, 0);
}

}  // namespace learn
