/*
 * Takes a picture by fade-in or bounce to its peak scale, after which both paths share kSay and
 * kSettle and end in settled(). In a letter's first showing settled() starts the next slot, and
 * the last picture ends that showing by clearing isFirstRun. The blocked flag lives in the review
 * state, where the controller can clear it, and keeps presses out while a picture moves.
 */
#include "games/review/review_room_picture.h"

#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "content/pictures.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "games/review/review_room_controller.h"
#include "ui/cards/in_slot.h"
#include "ui/cards/pop_steps.h"

namespace games {

void reviewRoomPicture::onCreate() {
  visible = false;
  setPicture("");
}

// Slots count from 1, the array from 0.
bool& reviewRoomPicture::blocked() { return reviewState(game()).pictureBlocked[slot_ - 1]; }

void reviewRoomPicture::show(int letter) {
  auto& g = game();
  const auto& language = core::session(g).language;
  for (int t : {kFadeIn, kSay, kSettle, kBounce}) setTimer(t, -1);
  x = xstart, y = ystart;
  alpha = 1;
  visible = false;
  // A letter with 2 pictures fills slots 1 and 2, and slot 3 gets an empty name.
  const bool has = slot_ <= content::getLetterPicturesNumber(game(), language, letter);
  setPicture(has ? content::getPictureSprite(g, language, letter, slot_) : "");
  setScale(kRestScale);
}

void reviewRoomPicture::fadeInAfter(int frames) {
  visible = false;
  setTimer(kFadeIn, frames);
}

void reviewRoomPicture::onTimer(int index) {
  auto& g = game();
  auto& state = reviewState(g);
  switch (index) {
    case kFadeIn: {
      const FadeIn phase = fadeIn(kFadeIn, kPeakScale, kFadeStep);
      if (phase == FadeIn::Begun) blocked() = true;
      if (phase == FadeIn::Whole) {
        setTimer(kSay, 1);
        setTimer(kSettle, 1);
      }
      break;
    }
    case kSay:
      if (soundOn(g)) audio::noteWord(g, audio::playPictureSound(g, state.reviewCurrentLetter, slot_));
      if (slot_ == 3)
        if (auto* controller = g.first<reviewRoomController>())
          controller->setTimer(reviewRoomController::kHint, g.frames(reviewRoomController::kHintSeconds));
      break;
    case kSettle:
      if (!ui::shrinking(*this, kSettle, kRestScale, kScaleStep)) settled();
      break;
    case kBounce:
      if (!ui::growing(*this, kBounce, kPeakScale, kScaleStep)) {
        setTimer(kSay, 1);
        setTimer(kSettle, 1);
      }
      break;
    default:
      break;
  }
}

// At rest again: in the letter's first showing the next picture follows, once this word has ended.
void reviewRoomPicture::settled() {
  auto& g = game();
  auto& s = core::session(g);
  x = xstart, y = ystart;
  s.isInterfaceLocked = false;
  blocked() = false;
  const int pictures = content::getLetterPicturesNumber(game(), s.language, reviewState(g).reviewCurrentLetter);
  // With 2 pictures, slot 1 passes on to slot 2, while slot 2 skips this branch and ends the first
  // showing. After a later press slot 1 returns here with nothing queued.
  if (slot_ < 3 && pictures > slot_) {
    if (s.isFirstRun)
      if (auto* next = ui::inSlot<reviewRoomPicture>(g, slot_ + 1))
        next->fadeInAfter(audio::delayAfterWord(g, kNextPictureDelay, kFadeInToWord));
    return;
  }
  s.isFirstRun = false;
}

void reviewRoomPicture::md_handle() {
  auto& g = game();
  if (!hasPicture() || !visible || blocked()) return;
  // Comes before the isFirstRun check, so a press during the first showing sets the hint timer
  // too, though the picture doesn't bounce.
  if (auto* controller = g.first<reviewRoomController>()) controller->restartHint();
  if (core::session(g).isFirstRun) return;
  blocked() = true;
  setTimer(kBounce, 1);
}

}  // namespace games
