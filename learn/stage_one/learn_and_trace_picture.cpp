/*
 * Shows one word picture through timers: it fades in or bounces up to the peak, then speaks and
 * settles side by side. Settling ends in continueFirstShowing, which in the first showing passes
 * control to the next slot's picture and after the last one opens free play. The pictures share
 * the session's isFirstRun and the course state's pictureBlocked, one flag per slot.
 */
#include "learn/stage_one/learn_and_trace_picture.h"

#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "audio/voice_rule.h"
#include "content/pictures.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/stage_one/click_again.h"
#include "ui/cards/in_slot.h"
#include "ui/cards/pop_steps.h"

namespace learn {

namespace {
constexpr double kHintOffset = 60;  // the hint's finger points at the picture's lower right
constexpr double kHintDepth = -30;
}  // namespace

void learnAndTracePicture::onCreate() {
  auto& g = game();
  const auto& s = core::session(g);
  visible = false;
  // With two pictures, slots 1 and 2 are filled and slot 3 is not.
  const bool has = slot_ <= content::getLetterPicturesNumber(game(), s.language, s.currentLetter);
  setPicture(has ? content::getPictureSprite(g, s.language, s.currentLetter, slot_) : "");
  setScale(kRestScale);
}

// Slots count from 1, flags from 0; the reference lets callers set the shared flag itself.
bool& learnAndTracePicture::blocked() { return courseState(game()).pictureBlocked[slot_ - 1]; }

void learnAndTracePicture::onTimer(int index) {
  auto& g = game();
  auto& s = core::session(g);
  switch (index) {
    case kFadeInTimer: {
      const FadeIn phase = fadeIn(kFadeInTimer, kPeakScale, kFadeStep);
      if (phase == FadeIn::Begun) s.isInterfaceLocked = true;
      if (phase == FadeIn::Whole) {
        // Both timers start together, so the word is heard while the card shrinks, unless another
        // voice holds it back.
        setTimer(kSayTimer, 1);
        setTimer(kSettleTimer, 1);
      }
      break;
    }
    case kSayTimer:
      // A word still speaking is let finish: picture words never cut each other.
      if (const int wait = audio::framesUntilVoicesEnd(g); wait > 0) {
        setTimer(kSayTimer, wait);
        break;
      }
      if (slot_ > 1) s.isInterfaceLocked = true;
      audio::noteWord(g, audio::playPictureSound(g, s.currentLetter, slot_));
      break;
    case kSettleTimer:
      // From 1.2 to 1 at 0.025 a frame takes about eight frames; the picture stays blocked until
      // then.
      if (ui::shrinking(*this, kSettleTimer, kRestScale, kScaleStep)) break;
      s.isInterfaceLocked = false;
      blocked() = false;
      continueFirstShowing();
      break;
    case kBounceTimer:
      if (!ui::growing(*this, kBounceTimer, kPeakScale, kScaleStep)) {
        setTimer(kSayTimer, 1);
        setTimer(kSettleTimer, 1);
      }
      break;
    default:
      break;
  }
}

// After this picture has settled: the next picture, or (after the last) the next button.
void learnAndTracePicture::continueFirstShowing() {
  auto& g = game();
  auto& s = core::session(g);
  const int pictures = content::getLetterPicturesNumber(game(), s.language, s.currentLetter);
  // With two pictures, slot 1 goes on to slot 2, and slot 2 falls through to the ending below.
  if (slot_ < 3 && pictures > slot_) {
    if (s.isFirstRun)
      if (auto* next = ui::inSlot<learnAndTracePicture>(g, slot_ + 1)) next->setTimer(kFadeInTimer, audio::delayAfterWord(g, kNextPictureDelay, kFadeInToWord));
    return;
  }
  // Later bounces of the last picture get here too; the flag keeps them from starting the button
  // and the hint again.
  if (s.isFirstRun) {
    if (auto* button = g.first<learnAndTraceNextButton>())
      button->setTimer(learnAndTraceNextButton::kStartTimer, g.frames(kNextButtonDelaySeconds));
    // Free play begins: a tapping finger on the first picture shows that the pictures answer taps.
    if (auto* first = ui::inSlot<learnAndTracePicture>(g, 1))
      g.create<ClickAgain>(first->x + kHintOffset, first->y + kHintOffset, kHintDepth);
  }
  s.isFirstRun = false;
}

void learnAndTracePicture::md_handle() {
  if (!hasPicture() || blocked() || core::session(game()).isFirstRun || audio::praiseRunning(game())) return;
  // Set now rather than when the timer runs, so a second press cannot restart the bounce. Other
  // slots stay free, and their words wait their turn at kSayTimer.
  blocked() = true;
  setTimer(kBounceTimer, 1);
}

}  // namespace learn
