/*
 * Moves a medal by timers: a hidden wait, a growing flight to the scene's centre, then a shrinking
 * one to the row. Each flight timer rearms itself every frame, and the centre timer starts the
 * slot timer when it stops. The slot target lives in the shared course state. onEndStep looks for
 * a touched slot and hands over to its award().
 */
#include "learn/rewards/learn_and_trace_flying_medal.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/rewards/medal_row.h"
#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "progress/progress_store.h"

namespace learn {

void learnAndTraceFlyingMedal_2::onCreate() {
  setSprite("spr_learn_and_trace_flying_medal");
  imageSpeed = 0;
  imageIndex = 1;
  visible = false;
  xscale = yscale = kStartScale;
  auto& state = courseState(game());
  // With no row in the scene the target stays at (-1, -1), since the slot timer then finds nothing
  // to write.
  state.medalPositionX = state.medalPositionY = -1;
  // Medals already in the air wait their turn: each leaves a second after the one before.
  const int waiting = game().count<learnAndTraceFlyingMedal_2>();
  setTimer(kToCentreTimer, game().frames(waiting));
  setTimer(kTakeOffTimer, game().frames(waiting));
  setTimer(kChainTimer, game().frames(kChainDelaySeconds));
}

void learnAndTraceFlyingMedal_2::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kToSlotTimer: {
      auto& state = courseState(g);
      // The slot is looked up again every frame, because a medal ahead may fill it while this one
      // is in the air.
      if (auto* slot = get_empty_medal(g)) state.medalPositionX = slot->x, state.medalPositionY = slot->y;
      // A full row still takes the medal: it heads for the last slot.
      else if (auto* last = get_medal(g, obj_learnAndTraceMedal::kSlots - 1))
        state.medalPositionX = last->x, state.medalPositionY = last->y;
      moveTowards(state.medalPositionX, state.medalPositionY, kToSlotSpeed);
      xscale = yscale = xscale > kStartScale ? std::max(kStartScale, xscale - kShrink) : kStartScale;
      setTimer(kToSlotTimer, 1);
      break;
    }
    case kToCentreTimer: {
      const double cx = g.sceneWidth() / 2, cy = g.sceneHeight() / 2;
      // The reach is as long as one step, so no step jumps over the centre: from 31 units away, 30
      // leads to 1.
      if (std::abs(x - cx) < kCentreReach && std::abs(y - cy) < kCentreReach) {
        setTimer(kToSlotTimer, 1);
        break;
      }
      moveTowards(cx, cy, kToCentreSpeed);
      if (xscale < kCentreScale) xscale = yscale = std::min(kCentreScale, xscale + kGrow);
      visible = true;
      setTimer(kToCentreTimer, 1);
      break;
    }
    case kTakeOffTimer:
      if (progress::gameProgress(g).getBool("sound")) g.sounds().play("snd_learn_and_trace_candy_fly", 0.3);
      break;
    case kChainTimer:
      fly_candy(g, cnt);
      break;
    default:
      break;
  }
}

void learnAndTraceFlyingMedal_2::onEndStep() {
  const Box me = bounds();
  obj_learnAndTraceMedal* touched = nullptr;
  game().each<obj_learnAndTraceMedal>([&](obj_learnAndTraceMedal& slot) {
    // Only the first overlapping slot counts, so a medal lying across two neighbours awards once.
    if (touched) return;
    const Box b = slot.bounds();
    if (me.left < b.right && b.left < me.right && me.top < b.bottom && b.top < me.bottom) touched = &slot;
  });
  if (!touched) return;
  destroy();
  touched->award();
}

void learnAndTraceFlyingMedal_2::onDraw() {
  if (game().drawingView() == 0) drawSelf();
}

}  // namespace learn
