/*
 * Drives a tile's scale, its taps and the opening of its lock. The appear timer shows the tile and
 * its lock, and onStep then settles the scale unless the shrink and grow timers are pulsing it.
 * openLock hands over to the lock's own timers and blocks taps until the lock vanishes. A released
 * tap either rattles the lock or opens the course, depending on the locked flag.
 */
#include "tracing/pick_grid/obj_trace_selector.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/rewards/learn_and_trace_bubble_effect.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "progress/progress_store.h"
#include "tracing/pick_grid/obj_trace_lock.h"
#include "ui/overlays.h"

namespace tracing {

static_assert(obj_trace_selector::kOpenLockTimer == learn::learnAndTraceKey::kTileOpenLockTimer,
              "the key opens the tile's lock");

namespace {
constexpr double kTolerance = 0.00001;
constexpr platform::Rgba kLockedTint{150, 150, 160, 255};  // a locked letter waits in the shade
constexpr double kBubbleDepth = -5;

void bubbleIn(engine::Game& g, const engine::Entity::Box& box) {
  g.create<learn::learnAndTraceBubbleEffect>(box.left + g.random(box.right - box.left),
                                             box.top + g.random(box.bottom - box.top), kBubbleDepth);
}
}  // namespace

void obj_trace_selector::onCreate() {
  imageSpeed = 0;
  visible = false;
  setScale(kGridScale);
}

void obj_trace_selector::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kAppearTimer:
      // The settling runs on hidden tiles too, so the scale is set afresh here: from 1.3 in steps
      // of 0.05 it reaches 1 in about six frames.
      setScale(kAppearScale);
      visible = true;
      g.each<obj_trace_lock>([this](obj_trace_lock& l) {
        if (l.tile == id()) l.visible = true;
      });
      break;
    case kBubbleTimer:
      bubbleIn(g, bounds());
      setTimer(kBubbleTimer, kBubbleFrames);
      break;
    case kOpenLockTimer:
      openLock();
      break;
    case kShrinkTimer:
      // One of the two pulse timers is pending at a time, each handing over to the other at its
      // end: from 1 down to 0.75 takes about 25 steps of 0.01, and as many back. The tolerance
      // counts a scale a rounding error away from the end as arrived.
      if (xscale > kPulseLow + kTolerance) {
        setScale(std::max(kPulseLow, xscale - kPulseStep));
        setTimer(kShrinkTimer, 1);
      } else {
        setTimer(kGrowTimer, 1);
      }
      break;
    case kGrowTimer:
      if (xscale < 1 - kTolerance) {
        setScale(std::min(1.0, xscale + kPulseStep));
        setTimer(kGrowTimer, 1);
      } else {
        setScale(1);
        setTimer(kShrinkTimer, 1);
      }
      break;
    default:
      break;
  }
}

// The key has reached this tile's lock: it shakes and bubbles, then vanishes.
void obj_trace_selector::openLock() {
  auto& g = game();
  const Box b = bounds();
  // The search starts from the lower right corner because a lock sits 30 units right of and below
  // its tile's centre.
  obj_trace_lock* lock = g.nearest<obj_trace_lock>(b.right, b.bottom);
  if (!lock) return;
  // Taps on tiles are ignored from here until the lock's vanish timer clears this again, so the
  // two must stay paired.
  core::session(g).isInterfaceLocked = true;
  lock->setTimer(obj_trace_lock::kShakeTimer, 1);
  lock->setTimer(obj_trace_lock::kBubbleTimer, 1);
  lock->setTimer(obj_trace_lock::kVanishTimer, g.frames(kLockOpenSeconds));
  auto& course = learn::courseState(g);
  if (progress::gameProgress(g).getBool("sound") && !course.learnAndTraceAlphabetBubbles)
    course.learnAndTraceAlphabetBubbles = true;
}

// Settling: the scale moves to its target without overshooting, unless a pulse drives it.
void obj_trace_selector::onStep() {
  // Without this the settle step of 0.05 would pull against the pulse step of 0.01.
  if (timerRunning(kShrinkTimer) || timerRunning(kGrowTimer)) return;
  if (std::abs(xscale - target_size) <= kTolerance) return;
  // The clamp stops a short last step at the target: from 1.02 it goes to 1, not 0.97.
  setScale(xscale < target_size ? std::min(target_size, xscale + inc) : std::max(target_size, xscale - inc));
}

void obj_trace_selector::onReleased() {
  auto& g = game();
  const auto& s = core::session(g);
  // Taps do nothing on a tile that has not appeared, while a lock is opening or while a dim layer
  // is up.
  if (!visible || s.isInterfaceLocked || ui::dimLayerUp(g)) return;
  auto& router = learn::router(g);
  if (router.timerRunning(learn::learnAndTraceController::kRouteTimer)) return;  // a letter is on its way
  if (locked) {
    g.each<obj_trace_lock>([this](obj_trace_lock& l) {
      if (l.tile == id()) l.rattle();
    });
    return;
  }
  audio::playClick(g);
  setScale(kChosenScale);  // settles back while the course opens
  learn::goToLearnAndTrace(g, frame());
}

void obj_trace_selector::onDraw() {
  if (!visible || !sprite) return;
  game().draw().sprite(sprite, frame(), x, y, xscale, yscale, 0, locked ? kLockedTint : blend, alpha);
}

}  // namespace tracing
