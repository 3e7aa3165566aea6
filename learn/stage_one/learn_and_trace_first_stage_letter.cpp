/*
 * Runs the big letter by a chain of timers: pop grows it, settle shrinks it, and then either the
 * repeat request (first showing) or the letter's name follows. The session's isInterfaceLocked is
 * held from the pop until the letter has settled. isFirstRun, set here, is cleared by the last
 * picture, and until then presses do nothing.
 */
#include "learn/stage_one/learn_and_trace_first_stage_letter.h"

#include <algorithm>

#include "art/learn_art.h"
#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "audio/voice_rule.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/stage_one/learn_and_trace_picture.h"

namespace learn {

void learnAndTraceFirstStageLetter::onCreate() {
  auto& s = core::session(game());
  auto& state = courseState(game());
  setSprite(art::kLettersPrefix + s.language);
  imageSpeed = 0;
  // Letters count from 1 and frames from 0.
  imageIndex = s.currentLetter - 1;
  visible = false;
  state.minScale = 0.9;
  state.maxScale = 1.2;
  setScale(state.minScale);
  s.isFirstRun = true;
}

void learnAndTraceFirstStageLetter::onTimer(int index) {
  auto& g = game();
  auto& s = core::session(g);
  const auto& state = courseState(g);
  if (index == kPopTimer) {
    visible = true;
    s.isInterfaceLocked = true;
    if (xscale < state.maxScale) {
      // From 0.9 to 1.2 takes about six frames; min keeps the last step from passing the peak.
      setScale(std::min(state.maxScale, xscale + kStep));
      setTimer(kPopTimer, 1);
    } else {
      setTimer(kSettleTimer, 1);
    }
  } else if (index == kSettleTimer) {
    if (xscale > state.minScale) {
      setScale(std::max(state.minScale, xscale - kStep));
      setTimer(kSettleTimer, 1);
      return;
    }
    setScale(state.minScale);
    s.isInterfaceLocked = false;
    if (s.isFirstRun) {
      // The letter's name ends before the child is asked to repeat it.
      setTimer(kRepeatTimer, std::max(1, audio::framesUntilVoicesEnd(g)));
    } else {
      sayLetter();
    }
  } else if (index == kSayTimer) {
    sayLetter();
  } else if (index == kRepeatTimer) {
    const int length = audio::playSound(g, "repeat_after_me");
    // Time to repeat: the first picture speaks a pause after the request ends.
    const int untilWord = length + (length > audio::kNothingPlayed ? g.frames(kRepeatPauseSeconds) : 0);
    // The fade-in starts 12 frames before the word is due: a 60-frame request and a 90-frame pause
    // put the word at 150 and the start at 138.
    if (auto* first = g.first<learnAndTracePictureFirst>())
      first->setTimer(learnAndTracePicture::kFadeInTimer, std::max(1, untilWord - learnAndTracePicture::kFadeInToWord));
  }
}

// Its name, once any word still speaking has ended: it neither doubles itself nor talks over a word.
void learnAndTraceFirstStageLetter::sayLetter() {
  auto& g = game();
  if (const int wait = audio::framesUntilVoicesEnd(g); wait > 0) {
    // The timer calls sayLetter again, so a voice that began meanwhile is waited for too.
    setTimer(kSayTimer, wait);
    return;
  }
  audio::playLetterSound(g, core::session(g).currentLetter);
}

void learnAndTraceFirstStageLetter::md_handle() {
  const auto& s = core::session(game());
  if (!s.isFirstRun && !s.isInterfaceLocked && !audio::praiseRunning(game())) setTimer(kPopTimer, 1);
}

}  // namespace learn
