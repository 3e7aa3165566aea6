/*
 * The letter runs through a chain of timers: it grows to its peak, says its sound, then shrinks
 * back to rest, each stage starting the next. The scales it sets on creation live in the shared
 * stage state and steer both movements. When it has settled it starts the controller's hint clock
 * and lets the pictures be chosen as far as the other flags allow.
 */
#include "learn/learn_and_trace_third_stage_letter.h"

#include <iterator>

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/progress_store.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/learn_and_trace_third_stage_controller.h"
#include "learn/third_stage_state.h"

namespace learn {

namespace {
// Letters 2..26 of the English art; letter 1 stays where it is.
constexpr double kEnglishShift[][2] = {{7, 5},  {-3, 7}, {9, 5},  {1, 5}, {3, 5}, {1, 8},  {2, 5}, {2, 4}, {0, 8},
                                       {6, 6},  {6, 5},  {1, 0},  {2, 6}, {1, 8}, {8, 6},  {2, 12}, {6, 5}, {1, 6},
                                       {1, 8},  {1, 10}, {1, 9},  {0, 11}, {1, 6}, {1, 10}, {2, 7}};
}  // namespace

// The table starts at letter 2, so letter 2 reads entry 0 and moves by (7, 5), and letter 26 reads
// entry 24. Letter 1 and numbers past the table get no shift.
void englishLetterShift(int letter, double& dx, double& dy) {
  dx = dy = 0;
  const int k = letter - 2;
  if (k < 0 || k >= static_cast<int>(std::size(kEnglishShift))) return;
  dx = kEnglishShift[k][0], dy = kEnglishShift[k][1];
}

void learnAndTraceThirdStageLetter::onCreate() {
  auto& g = game();
  const auto& s = core::session(g);
  auto& st = thirdStage(g);
  setSprite(content::getLetter(s.language, s.currentLetter, true, content::kPouring));
  imageSpeed = 0;
  st.minScale = 0.5, st.maxScale = 0.8;
  if (s.language == "en") {
    double dx, dy;
    englishLetterShift(s.currentLetter, dx, dy);
    x += dx, y += dy;
  } else if (s.language == "es" && s.currentLetter == 4) {
    st.minScale = 0.4, st.maxScale = 0.7;
  } else if (s.language == "es" && s.currentLetter == 14) {
    y += 5;
  }
  setScale(st.minScale);
  st.picturesBlocked = true;
  // With sound on, the controller starts the pop when its spoken prompt ends; without it the
  // letter starts by itself.
  if (!core::gameProgress(g).getBool("sound")) setTimer(kPopTimer, g.frames(kQuietPopSeconds));
}

void learnAndTraceThirdStageLetter::onTimer(int index) {
  auto& g = game();
  auto& st = thirdStage(g);
  switch (index) {
    case kPopTimer:
      if (!games::growing(*this, kPopTimer, st.maxScale, kStep)) setTimer(kSayTimer, 1);
      break;
    case kSayTimer:
      audio::playLetterSound(g, core::session(g).currentLetter);
      setTimer(kSettleTimer, kSayFrames);
      break;
    case kSettleTimer:
      // While the letter still shrinks, the rest must wait; the hint clock is set once, at the end
      // of each pop.
      if (games::shrinking(*this, kSettleTimer, st.minScale, kStep)) break;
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
  // All three stages are checked because a press in the middle would start growing again while a
  // later stage is still pending. The pop timer also runs while the controller's prompt plays, so
  // a press then is ignored too.
  const bool idle = !timerRunning(kPopTimer) && !timerRunning(kSayTimer) && !timerRunning(kSettleTimer);
  if (idle && !thirdStage(game()).pictureSelected) setTimer(kPopTimer, 1);
}

}  // namespace learn
