/*
 * Steps taken in the background are not counted; a part minute is carried across the pause, but it
 * lives only in memory and is lost when the run ends.
 */
#include "startup/play_time_clock.h"

#include "engine/game.h"
#include "progress/play_record.h"

namespace startup {

void playTimeClock::onCreate() {
  persistent = true;
  visible = false;
}

void playTimeClock::onStep() {
  if (away_) return;
  if (++frames_ < game().frames(60)) return;
  frames_ = 0;
  progress::playRecord(game()).addMinute();
}

void playTimeClock::onAsync(const engine::AsyncEvent& event) {
  if (event.name == engine::kBeforeBackground) away_ = true;
  else if (event.name == "afterResume") away_ = false;
}

}  // namespace startup
