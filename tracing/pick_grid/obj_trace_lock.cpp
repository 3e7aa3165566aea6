/*
 * Runs a lock by timers that set themselves again for the next frames. The tile starts the shake,
 * bubble and vanish timers together when the key arrives, and a tap starts the rattle instead.
 * Vanishing ends it: the interface lock set by the tile is released, the tile's locked flag is
 * cleared and the lock destroys itself.
 */
#include "tracing/pick_grid/obj_trace_lock.h"

#include <iterator>

#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/rewards/learn_and_trace_bubble_effect.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "progress/progress_store.h"
#include "tracing/pick_grid/obj_trace_selector.h"

namespace tracing {

static_assert(obj_trace_lock::kShakeTimer == learn::learnAndTraceKey::kLockShakeTimer, "the key starts the shaking");

namespace {
constexpr double kBubbleDepth = -15;  // in front of the lock
constexpr const char* kRattleSound = "snd_lock_rattle";
}  // namespace

// Hidden until its tile appears.
void obj_trace_lock::onCreate() {
  imageSpeed = 0;
  visible = false;
}

void obj_trace_lock::rattle() {
  // Rattle and shake both set x from xstart, so running together they would overwrite each other's
  // position.
  if (rattling() || timerRunning(kShakeTimer)) return;
  rattleStep_ = 0;
  setTimer(kRattleTimer, 1);
  if (progress::gameProgress(game()).getBool("sound")) game().sounds().play(kRattleSound, 1, audio::kPriorityClick);
}

void obj_trace_lock::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kShakeTimer:
      // With xstart at 130 the lock alternates between 129 and 130.
      x = x == xstart - 1 ? xstart : xstart - 1;
      setTimer(kShakeTimer, 1);
      break;
    case kBubbleTimer: {
      const Box b = bounds();
      g.create<learn::learnAndTraceBubbleEffect>(b.left + g.random(b.right - b.left), b.top + g.random(b.bottom - b.top),
                                                 kBubbleDepth);
      setTimer(kBubbleTimer, kBubbleFrames);
      break;
    }
    case kRattleTimer: {
      constexpr double kSwing[] = {-5, 5, -4, 4, -3, 3, -2, 2, -1, 1, 0};
      // From 130 it goes to 125, 135, 126 and so on; the closing 0 puts it back exactly on xstart,
      // and the timer is then not set again.
      x = xstart + kSwing[rattleStep_++];
      if (rattleStep_ < static_cast<int>(std::size(kSwing))) setTimer(kRattleTimer, 1);
      break;
    }
    case kVanishTimer:
      setTimer(kBubbleTimer, -1);
      core::session(g).isInterfaceLocked = false;
      // The tile is looked up by id, so nothing is touched if no such tile exists.
      g.each<obj_trace_selector>([this](obj_trace_selector& t) {
        if (t.id() == tile) t.locked = false;
      });
      destroy();
      break;
    default:
      break;
  }
}

}  // namespace tracing
