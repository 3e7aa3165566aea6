/*
 * Makes the duck quack and move its beak when pressed, with one timer that both ends the animation
 * and blocks further presses until then.
 */
#include "learn/rewards/learn_and_trace_duck.h"

#include "art/learn_art.h"
#include "audio/sound_playback.h"
#include "engine/game.h"
#include "progress/progress_store.h"

namespace learn {

void learnAndTraceDuck::onCreate() {
  setSprite(art::kDuck);
  imageSpeed = 0;
  imageIndex = 0;
}

void learnAndTraceDuck::onPressed() {
  auto& g = game();
  if (timerRunning(kQuackTimer) || !progress::gameProgress(g).getBool("sound")) return;
  const int length = g.sounds().lengthFrames("snd_learn_and_trace_duck");
  g.sounds().play("snd_learn_and_trace_duck", kQuackGain);
  imageSpeed = kBeakSpeed;
  // A sound of unknown length falls back to a fixed time.
  setTimer(kQuackTimer, length > 0 ? length : audio::kMissingByName);
}

void learnAndTraceDuck::onTimer(int index) {
  if (index != kQuackTimer) return;
  imageSpeed = 0;
  imageIndex = 0;
}

}  // namespace learn
