/*
 * Builds the row from one placed slot and awards medals through its timer handler. award() calls
 * onTimer directly, so the award happens within the call; only the end of the vibration waits for
 * a timer. Afterwards the slots' pictures are read back from the stored medals.
 */
#include "learn/rewards/obj_learn_and_trace_medal.h"

#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/rewards/learn_and_trace_jolting_controller.h"
#include "learn/rewards/medal_row.h"
#include "progress/medals.h"
#include "progress/progress_store.h"

namespace learn {

void obj_learnAndTraceMedal::onCreate() {
  setSprite("spr_learn_and_trace_medal");
  imageSpeed = 0;
  upd_medal_state(*this);
  adaptive::onCreate();
}

void obj_learnAndTraceMedal::buildRow() {
  create = false;
  // k = 1 makes numb 8 one spacing to the left, and k = 9 makes numb 0 at x - 450.
  for (int k = 1; k < kSlots; ++k) {
    auto* slot = game().create<obj_learnAndTraceMedal>(x - k * kSpacing, y, depth());
    slot->numb = numb - k;
    // Stops the new slot from laying out a row of its own when its anchor timer runs.
    slot->create = false;
    upd_medal_state(*slot);
  }
}

void obj_learnAndTraceMedal::onTimer(int index) {
  auto& g = game();
  const auto& settings = progress::gameProgress(g);
  switch (index) {
    case kRefreshTimer:
      upd_medal_state(*this);
      break;
    case kVibrationTimer:
      core::f_immersion_stop(g);
      break;
    case kAwardTimer: {
      const auto& s = core::session(g);
      progress::addMedal(g, s.language, s.currentLetter, this);
      progress::saveSettings(g);  // a medal is kept the moment it lands
      if (settings.getBool("jolting")) g.create<learnAndTraceJoltingController>(0, 0);
      imageIndex = 1;
      if (settings.getBool("sound")) g.sounds().play("snd_learn_and_trace_candy_arrive", 0.3);
      if (settings.getBool("vibration")) {
        core::f_immersion_play_effect(g, 80);
        setTimer(kVibrationTimer, kVibrationStopFrames);
      }
      // The touched slot need not be the one earned, so this refresh replaces the frame set above
      // with each slot's stored value.
      g.each<obj_learnAndTraceMedal>([](obj_learnAndTraceMedal& m) { upd_medal_state(m); });
      break;
    }
    case display::kAnchorTimer:
      if (create) buildRow();
      adaptive::onTimer(index);
      break;
    default:
      break;
  }
}

}  // namespace learn
