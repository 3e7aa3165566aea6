/*
 * Handles one of the three answer pictures, from the press to the verdict. A press runs kGrow, the
 * mark at the peak, kShrink, then kSay for the word, and when the word ends kRight or kWrong. The
 * pictures share isAnimationEnded, which a press clears, so that a second picture cannot be
 * pressed until the first has its verdict. A wrong answer frees them again, while win() keeps them
 * blocked and arms the door and the controller for the next round.
 */
#include "games/guess/guess_game_picture.h"

#include <algorithm>
#include <cmath>

#include "art/learn_art.h"
#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/guess/guess_game_controller.h"
#include "games/guess/guess_game_door.h"
#include "games/guess/guess_game_letter.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "ui/cards/answer_marks.h"
#include "ui/cards/pop_steps.h"

namespace games {

namespace {
constexpr double kSameSpot = 1;  // a mark at most this far from a corner belongs to its picture
}  // namespace

void guessGamePicture::onCreate() {
  setPicture("");
  setScale(kRestScale);
}

void guessGamePicture::takePicture(const std::string& sprite) {
  // kStopVibration is left out on purpose: a vibration begun by the last win still needs its stop.
  for (int t : {kRight, kWrong, kGrow, kSay, kShrink, kCrossGrows}) setTimer(t, -1);
  first_check = true;
  x = xstart, y = ystart;
  setPicture(sprite);
  setScale(kRestScale);
}

int guessGamePicture::get_active_letter_index() const {
  auto& g = game();
  const auto& state = guessState(g);
  // activeIndex is empty between rounds, and 0 then means no letter.
  if (slot_ >= static_cast<int>(state.activeIndex.size())) return 0;
  return letterNumber(state.activeIndex[slot_], content::getAlphabetSize(game(), core::session(g).language));
}

bool guessGamePicture::is_letter_correct() const {
  const auto& state = guessState(game());
  return slot_ < static_cast<int>(state.activeIndex.size()) && state.activeIndex[slot_] == state.currentLetterIndex;
}

void guessGamePicture::set_mark(bool grow) {
  auto& g = game();
  // Only the first answer of a round creates a mark; pressing the same wrong picture again just
  // animates the cross it already has.
  if (first_check) {
    first_check = false;
    double mx, my;
    const auto* art = g.sprites().find(is_letter_correct() ? art::kCheckMark : art::kCrossMark);
    const double w = art ? art->width() : 0, h = art ? art->height() : 0;
    ui::answerMark::cornerOf(x, y, kCardSide, w, h, mx, my);
    if (is_letter_correct()) {
      g.create<ui::guessGameCheckMark>(mx, my, ui::answerMark::kDepth);
      return;
    }
    g.create<ui::guessGameCrossMark>(mx, my, ui::answerMark::kDepth);
  }
  if (!is_letter_correct()) draw_cross_mark(grow);
}

// The cross is found by where it started: this picture's corner.
void guessGamePicture::draw_cross_mark(bool grow) {
  auto& g = game();
  for (auto* cross : g.all<ui::guessGameCrossMark>()) {
    double mx, my;
    // Dividing by the scale gives back the unscaled size used when the cross was placed: 60 wide
    // at scale 1.5 is 40. With the scaled size the corner would shift and the cross would not be
    // found.
    ui::answerMark::cornerOf(x, y, kCardSide, cross->width() / cross->xscale, cross->height() / cross->yscale, mx, my);
    if (std::hypot(cross->xstart - mx, cross->ystart - my) <= kSameSpot) cross->grow(grow);
  }
}

void guessGamePicture::reset_tutorial() {
  if (auto* letter = game().first<guessGameActiveLetter>()) letter->restartHint();
}

void guessGamePicture::onStep() {
  auto& state = guessState(game());
  // Runs every frame, so picturesBlocked is lifted by itself once an answer is over, unless the
  // round is won. The door has its own test below, because this can lift the block while it is
  // shut.
  if (state.isAnimationEnded && !state.isCorrectLetterChecked)
    state.picturesBlocked = false;
  else if (!state.isAnimationEnded)
    return;
  if (state.picturesBlocked || state.guessUpdateLetter || !state.isDoorOpen) return;
  ui::cardPicture::onStep();
}

void guessGamePicture::md_handle() {
  if (!hasPicture()) return;
  // Cleared at once rather than when the growing starts, so that the other pictures stop taking
  // presses from here on.
  guessState(game()).isAnimationEnded = false;
  reset_tutorial();
  setTimer(kGrow, 1);
}

void guessGamePicture::onTimer(int index) {
  auto& g = game();
  auto& state = guessState(g);
  switch (index) {
    case kGrow:
      // Also keeps the letter from being pressed, as its md_handle tests this flag.
      state.picturesBlocked = true;
      if (!ui::growing(*this, kGrow, kPeakScale, kScaleStep)) {
        set_mark(false);
        setTimer(kShrink, 1);
      }
      break;
    case kShrink:
      if (ui::shrinking(*this, kShrink, kRestScale, kScaleStep)) break;
      x = xstart, y = ystart;
      core::session(g).isInterfaceLocked = false;
      // Once the round is won, leaving out kSay keeps a further word and verdict from following.
      if (state.isWinningState) {
        state.isAnimationEnded = true;
        break;
      }
      // The word waits for the letter's name or an encouragement still being said.
      setTimer(kSay, audio::delayAfterWord(g, 1, 0));
      break;
    case kSay:
      sayWord();
      break;
    case kWrong:
      // Set before the encouragement plays, so another picture can be tried without waiting for it
      // to end.
      state.isAnimationEnded = true;
      if (soundOn(g)) {
        audio::noteWord(g, audio::playInspirationSound(g));
        g.sounds().play("snd_fail", kFailGain, audio::kPriorityPrompt);
      }
      setTimer(kCrossGrows, 1);
      break;
    case kCrossGrows:
      draw_cross_mark(true);
      break;
    case kRight:
      win();
      break;
    case kStopVibration:
      core::f_immersion_stop(g);
      break;
    default:
      break;
  }
}

// The right picture: cheering, and the round ends behind the closing door.
void guessGamePicture::win() {
  auto& g = game();
  auto& state = guessState(g);
  // isCorrectLetterChecked has to go with picturesBlocked: without it onStep would lift the block
  // on the next frame.
  state.isWinningState = state.isCorrectLetterChecked = state.isAnimationEnded = true;
  state.picturesBlocked = state.guessUpdateLetter = true;
  // Stays 0 with the sound off, and kVictorySeconds alone then times the victory.
  int praise = 0;
  if (soundOn(g)) {
    // Has to come before the praise, which it would otherwise cut off.
    g.audio().stopAll();
    praise = audio::playSound(g, "correct");
    audio::noteWord(g, praise);
    g.sounds().play("snd_yra", kCheerGain, audio::kPriorityPrompt);
  }
  if (vibrationOn(g)) {
    core::f_immersion_play_effect(g, kVibration);
    setTimer(kStopVibration, kVibrationFrames);
  }
  if (auto* door = g.first<guessGameDoor>()) door->setTimer(guessGameDoor::kClose, g.frames(kDoorCloseSeconds));
  if (auto* controller = g.first<guessGameController>()) {
    controller->setTimer(guessGameController::kRoundEnd, g.frames(kRoundEndSeconds));
    // The fanfare waits for the praise, so that the praise is heard clearly.
    controller->setTimer(guessGameController::kVictory, std::max(g.frames(kVictorySeconds), praise));
  }
}

void guessGamePicture::sayWord() {
  auto& g = game();
  const int number = get_active_letter_index();
  // With no active letter nothing is played and one frame stands in for the word.
  const int length = number > 0 ? audio::playPictureSound(g, number, guessState(g).guessPictureIndex[slot_]) : 1;
  audio::noteWord(g, length);
  // The verdict comes as the word ends: 45 frames of speech delay it by 45, and a length of 0
  // still gives one frame, so that the timer fires.
  setTimer(is_letter_correct() ? kRight : kWrong, std::max(1, length));
}

}  // namespace games
