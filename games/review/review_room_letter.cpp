/*
 * Pops the letter through three timers: kGrow up to the peak, then kSay and kShrink together, then
 * settled() once it is at rest. A new letter and a press both take this path, and down tells them
 * apart. For a new letter, settled() speaks it and uses the length of the sound to time what
 * follows.
 */
#include "games/review/review_room_letter.h"

#include "art/learn_art.h"
#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "games/review/review_room_controller.h"
#include "games/review/review_room_picture.h"

namespace games {

void reviewRoomLetter::onCreate() {
  setSprite(art::kLettersPrefix + core::session(game()).language);
  imageSpeed = 0;
  visible = false;
}

void reviewRoomLetter::show(int letter) {
  auto& state = reviewState(game());
  // A step can come in the middle of a pop, and a leftover timer would act on the new letter.
  for (int t : {kGrow, kSay, kShrink}) setTimer(t, -1);
  state.minScale = 0.9;
  state.maxScale = 1.2;
  setScale(1);
  down = false;
  visible = true;
  imageIndex = letter - 1;
  y = ystart;
  setTimer(kGrow, kPopDelay);
}

void reviewRoomLetter::onTimer(int index) {
  auto& g = game();
  auto& state = reviewState(g);
  switch (index) {
    case kGrow:
      core::session(g).isInterfaceLocked = false;
      if (!ui::growing(*this, kGrow, state.maxScale, kStep)) {
        setTimer(kSay, 1);
        setTimer(kShrink, 1);
      }
      break;
    case kSay:
      // Only a pressed letter is said at its peak; a new one is said in settled(), where the
      // length is needed.
      if (soundOn(g) && down) audio::playLetterSound(g, state.reviewCurrentLetter);
      break;
    case kShrink:
      if (!ui::shrinking(*this, kShrink, state.minScale, kStep)) settled();
      break;
    default:
      break;
  }
}

// After the pop: the first letter of the visit asks the child to repeat it, the first showing of any
// other letter goes on to its pictures.
void reviewRoomLetter::settled() {
  auto& g = game();
  auto& s = core::session(g);
  auto& state = reviewState(g);
  down = false;
  s.isInterfaceLocked = false;
  auto said = [&] {
    const int length = audio::playLetterSound(g, state.reviewCurrentLetter);
    return soundOn(g) ? length : g.frames(kQuietSeconds);
  };
  // Tested first, because isFirstRun is true for the visit's first letter as well.
  if (state.firstGameEnter) {
    const int length = said();
    if (auto* controller = g.first<reviewRoomController>())
      controller->setTimer(reviewRoomController::kRepeatAfterMe, length);
  } else if (s.isFirstRun) {
    auto* first = g.first<reviewRoomFirstPicture>();
    if (first) first->visible = false;
    const int length = said();
    if (first) first->setTimer(reviewRoomPicture::kFadeIn, length);
  }
}

void reviewRoomLetter::md_handle() {
  const auto& s = core::session(game());
  // isFirstRun stays set until the letter's last picture has settled, so a press can't cut into
  // the introduction. down keeps a held finger from restarting a running pop.
  if (s.isFirstRun || s.isInterfaceLocked || down) return;
  down = true;
  setTimer(kGrow, 1);
}

}  // namespace games
