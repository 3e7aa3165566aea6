/*
 * Carries a press through grow, shrink, the spoken word and the verdict, each phase arming the
 * timer of the next. Flags in the shared stage state stop a second picture from being chosen
 * meanwhile. takePicture reads what the controller's deal wrote, so pictureIndex and
 * pictureSubIndex must be filled before it is called. A right answer ends in nextTurn, which has
 * the controller clear the table and schedule a new deal.
 */
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"

#include <cmath>

#include "audio/playback_context.h"
#include "audio/sound_playback.h"
#include "content/pictures.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "learn/stage_three/learn_and_trace_third_stage_door.h"
#include "learn/stage_three/learn_and_trace_third_stage_mark.h"
#include "learn/stage_three/third_stage_state.h"
#include "ui/cards/answer_marks.h"
#include "ui/cards/pop_steps.h"
#include "ui/obj_hand_drag.h"

namespace learn {

void learnAndTraceThirdStagePicture::onCreate() {
  visible = false;
  setPicture("");
  auto& st = thirdStage(game());
  st.isAnimationsBlocked = false;
  st.isCorrectLetterChecked = false;
  setScale(kRestScale);
}

// Slots count from 1 and the array from 0, so slot 3 uses pictureBlocked[2]. The reference lets
// md_handle write the flag as well as read it.
bool& learnAndTraceThirdStagePicture::blocked() { return thirdStage(game()).pictureBlocked[slot_ - 1]; }

void learnAndTraceThirdStagePicture::takePicture() {
  auto& g = game();
  const auto& st = thirdStage(g);
  letter_ = st.pictureIndex[slot_ - 1];
  setPicture(content::getPictureSprite(g, core::session(g).language, letter_, st.pictureSubIndex[slot_ - 1]));
  x = xstart, y = ystart;
  setScale(kRestScale);
  visible = true;
}

void learnAndTraceThirdStagePicture::markPlace(double markWidth, double markHeight, double& mx, double& my) const {
  // Uses the rest scale, not the current one, so the card side is 236 * 0.84 = 198.24 even if the
  // picture is in mid-bounce.
  ui::answerMark::cornerOf(x, y, kCardSize * kRestScale, markWidth, markHeight, mx, my);
  mx = std::floor(mx), my = std::floor(my);
}

void learnAndTraceThirdStagePicture::onTimer(int index) {
  auto& g = game();
  auto& st = thirdStage(g);
  switch (index) {
    case kGrowTimer:
      st.picturesBlocked = true;
      if (!ui::growing(*this, kGrowTimer, kPeakScale, kStep)) setTimer(kShrinkTimer, 1);
      break;
    case kShrinkTimer: {
      if (ui::shrinking(*this, kShrinkTimer, kRestScale, kStep)) break;
      // The returned value is the delay before the verdict, so the mark waits for the word.
      // picturesBlocked is left set here for the verdict to clear.
      const int said = audio::playPictureSound(g, letter_, st.pictureSubIndex[slot_ - 1]);
      st.isAnimationsBlocked = false;
      setTimer(letter_ == core::session(g).currentLetter ? kCorrectTimer : kWrongTimer, said);
      break;
    }
    case kCorrectTimer:
      judgeRight();
      break;
    case kWrongTimer:
      judgeWrong();
      break;
    case kNextTurnTimer:
      nextTurn();
      break;
    default:
      break;
  }
}

void learnAndTraceThirdStagePicture::judgeRight() {
  auto& g = game();
  auto& st = thirdStage(g);
  const auto& s = core::session(g);
  // Once a right answer has closed the turn, a second one must not earn another medal or arm the
  // door again.
  if (!st.pictureSelected) {
    st.isCorrectLetterChecked = st.pictureSelected = st.picturesBlocked = true;
    st.pictureBlocked = {true, true, true};
    // Moves on to the picture the next deal will show for this letter; with three pictures the
    // order is 1, 2, 3, 1.
    if (++st.currentPictureIndex > content::getLetterPicturesNumber(game(), s.language, s.currentLetter))
      st.currentPictureIndex = 1;
    if (audio::context::soundOn(g)) {
      audio::playSound(g, "correct");
      g.sounds().play("snd_yra", kSoundGain);
    }
    createMark<learnAndTraceThirdStageCheckMark>(g, *this);
    g.create<learnAndTraceFlyingMedal_2>(0, 0, learnAndTraceFlyingMedal_2::kDepth);
    // The door starts to close after 1 second and the turn is cleared after 2.5, which leaves 1.5
    // seconds for it to shut before the pictures vanish.
    if (auto* door = g.first<learnAndTraceThirdStageDoor>())
      door->setTimer(learnAndTraceThirdStageDoor::kCloseTimer, g.frames(kDoorCloseSeconds));
    setTimer(kNextTurnTimer, g.frames(kNextTurnSeconds));
  }
  st.picturesBlocked = false;
}

void learnAndTraceThirdStagePicture::judgeWrong() {
  auto& g = game();
  auto& st = thirdStage(g);
  if (st.pictureSelected) return;
  // Only the shared wait ends. This picture's own blocked flag stays set from the press until
  // nextTurn resets all three.
  st.picturesBlocked = false;
  createMark<learnAndTraceThirdStageCrossMark>(g, *this);
  if (audio::context::soundOn(g)) {
    audio::playInspirationSound(g);
    g.sounds().play("snd_fail", kSoundGain);
  }
}

void learnAndTraceThirdStagePicture::nextTurn() {
  auto& g = game();
  auto& st = thirdStage(g);
  st.pictureBlocked = {false, false, false};
  st.isCorrectLetterChecked = false;
  if (auto* c = g.first<learnAndTraceThirdStageController>()) {
    // Called directly so that marks and pictures go at once, while the deal follows a second
    // later. Choosing stays closed in between, because pictureSelected remains true until the door
    // has opened.
    c->onTimer(learnAndTraceThirdStageController::kClearTurnTimer);
    c->setTimer(learnAndTraceThirdStageController::kDealTimer,
                g.frames(learnAndTraceThirdStageController::kDealDelaySeconds));
  }
}

void learnAndTraceThirdStagePicture::md_handle() {
  auto& g = game();
  auto& st = thirdStage(g);
  if (st.isCorrectLetterChecked || st.isAnimationsBlocked) return;
  if (blocked() || st.picturesBlocked || st.pictureSelected || timerRunning(kGrowTimer) || timerRunning(kShrinkTimer))
    return;
  if (auto* c = g.first<learnAndTraceThirdStageController>())
    c->setTimer(learnAndTraceThirdStageController::kHintTimer,
                g.frames(learnAndTraceThirdStageController::kHintAfterChoiceSeconds));
  ui::removeDragHands(g);
  blocked() = true;
  // picturesBlocked is set only when the grow timer first runs, a frame later; this flag shuts out
  // a press on another picture in that gap.
  st.isAnimationsBlocked = true;
  setTimer(kGrowTimer, 1);
}

}  // namespace learn
