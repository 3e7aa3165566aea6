/*
 * Plays the letter's pop as a chain of timers: grow to maxScale, speak and hold, then shrink to
 * minScale. The end of the chain starts the controller's hint clock and clears picturesBlocked.
 * With the sound setting off onCreate arms the first pop itself; otherwise the controller arms it
 * to follow the spoken prompt.
 */
#include "learn/stage_three/learn_and_trace_third_stage_letter.h"

#include <iterator>

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "learn/stage_three/third_stage_state.h"
#include "progress/progress_store.h"

namespace learn {

void learnAndTraceThirdStageLetter::onCreate() {
  auto& g = game();
  const auto& s = core::session(g);
  auto& st = thirdStage(g);
  setSprite(content::getLetter(game(), s.language, s.currentLetter, true, content::kPouring));
  imageSpeed = 0;
  st.minScale = 0.5, st.maxScale = 0.8;
  // A letter's record may shift it and replace both scales; without thirdStageScale the 0.5 and
  // 0.8 above stay.
  if (const core::LetterRecord* l = content::letterRecord(game(), s.language, s.currentLetter)) {
    x += l->thirdStageShift[0], y += l->thirdStageShift[1];
    if (l->thirdStageScale) st.minScale = (*l->thirdStageScale)[0], st.maxScale = (*l->thirdStageScale)[1];
  }
  setScale(st.minScale);
  st.picturesBlocked = true;
  if (!progress::gameProgress(g).getBool("sound")) setTimer(kPopTimer, g.frames(kQuietPopSeconds));
}

void learnAndTraceThirdStageLetter::onTimer(int index) {
  auto& g = game();
  auto& st = thirdStage(g);
  switch (index) {
    case kPopTimer:
      // Speech is armed only once growing reports false; from 0.5 to 0.8 that is about ten steps
      // of 0.03.
      if (!ui::growing(*this, kPopTimer, st.maxScale, kStep)) setTimer(kSayTimer, 1);
      break;
    case kSayTimer:
      audio::playLetterSound(g, core::session(g).currentLetter);
      setTimer(kSettleTimer, kSayFrames);
      break;
    case kSettleTimer:
      if (ui::shrinking(*this, kSettleTimer, st.minScale, kStep)) break;
      if (auto* c = g.first<learnAndTraceThirdStageController>())
        c->setTimer(learnAndTraceThirdStageController::kHintTimer,
                    g.frames(learnAndTraceThirdStageController::kFirstHintSeconds));
      st.picturesBlocked = false;
      break;
    default:
      break;
  }
}

void learnAndTraceThirdStageLetter::md_handle() {
  // A press in any phase of a running pop is ignored, so two chains can't overlap.
  const bool idle = !timerRunning(kPopTimer) && !timerRunning(kSayTimer) && !timerRunning(kSettleTimer);
  if (idle && !thirdStage(game()).pictureSelected) setTimer(kPopTimer, 1);
}

}  // namespace learn
