/*
 * Keeps the position in the alphabet and starts each letter; the letter and its pictures then
 * carry the sequence on through timers they set on one another. The letter's pop leads to the
 * first picture, and the word of the third picture arms the hint here. In the shared state,
 * isFirstRun marks a letter's first showing and firstGameEnter the time before "repeat after me"
 * has played.
 */
#include "games/review/review_room_controller.h"

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "games/review/review_room_letter.h"
#include "games/review/review_room_picture.h"
#include "ui/obj_hand_drag.h"

namespace games {

namespace {
constexpr const char* kActivity = "introduce_letter_with_picture";
constexpr double kHintReach = 20;  // the hand drags the picture this far right and down
}  // namespace

void reviewRoomController::onCreate() {
  auto& g = game();
  auto& s = core::session(g);
  auto& state = reviewState(g);
  g.audio().stopAll();
  state.progressInMini3 = 0;
  state.reviewCurrentLetter = 1;
  state.firstGameEnter = true;
  state.pictureBlocked = {};
  s.isFirstRun = false;
  s.isInterfaceLocked = true;
  help_nomer = 0;
  language_letter_indexes.clear();
  for (int n = 1; n <= content::getAlphabetSize(game(), s.language); ++n) language_letter_indexes.push_back(n);
  language_letter_index = -1;
  setTimer(kNextLetter, 1);
  // The letter must come up first: its show() sets the pop for 10 frames later, and the intro, one
  // frame after that, replaces this wait with the length of the spoken phrase. The interface stays
  // locked until the pop begins.
  if (soundOn(g))
    setTimer(kIntro, 2);
  else
    s.isInterfaceLocked = false;
}

void reviewRoomController::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kNextLetter:
      showLetter(+1);
      break;
    case kPreviousLetter:
      showLetter(-1);
      break;
    case kIntro: {
      const int length = audio::playSound(g, "this_picture_starts_with");
      if (auto* letter = g.first<reviewRoomLetter>()) letter->setTimer(reviewRoomLetter::kGrow, length);
      break;
    }
    case kRepeatAfterMe: {
      const int length = audio::playSound(g, "repeat_after_me");
      // The fade-in waits for the phrase to end; with firstGameEnter cleared, later letters go
      // straight to their pictures.
      if (auto* first = g.first<reviewRoomFirstPicture>()) first->setTimer(reviewRoomPicture::kFadeIn, length);
      reviewState(g).firstGameEnter = false;
      break;
    }
    case kHint: {
      // The hand points at the letter's pictures in turn, skipping slots the letter has none for.
      const auto pictures = g.all<reviewRoomPicture>();
      // Three tries cover each slot once. With help_nomer 1 and a picture in slot 1 only, slots 2
      // and 3 are passed over, slot 1 gets the hand and help_nomer is 1 again.
      for (int tries = 0; tries < 3; ++tries) {
        const int slot = help_nomer + 1;
        help_nomer = (help_nomer + 1) % 3;
        reviewRoomPicture* target = nullptr;
        for (auto* p : pictures)
          if (p->slot() == slot && p->hasPicture()) target = p;
        if (!target) continue;
        ui::show_drag_hand(g, {target->x, target->y, target->x + kHintReach, target->y + kHintReach});
        break;
      }
      setTimer(kHint, g.frames(kHintSeconds));
      break;
    }
    default:
      break;
  }
}

void reviewRoomController::showLetter(int step) {
  auto& g = game();
  auto& s = core::session(g);
  auto& state = reviewState(g);
  if (language_letter_indexes.empty()) return;
  const int last = static_cast<int>(language_letter_indexes.size()) - 1;
  language_letter_index += step;
  // With 26 letters, position 25 plus 1 wraps to 0, and 0 minus 1 wraps to 25.
  if (language_letter_index > last) language_letter_index = 0;
  if (language_letter_index < 0) language_letter_index = last;
  state.reviewCurrentLetter = language_letter_indexes[language_letter_index];
  // A picture's show() stops the timers that lead to settled(), where a block is lifted, so the
  // blocks are cleared here.
  state.pictureBlocked = {};
  s.isFirstRun = true;
  if (auto* letter = g.first<reviewRoomLetter>()) letter->show(state.reviewCurrentLetter);
  g.each<reviewRoomPicture>([&](reviewRoomPicture& p) { p.show(state.reviewCurrentLetter); });
}

void reviewRoomController::cancelHint() {
  setTimer(kHint, -1);
  help_nomer = 0;
  ui::removeDragHands(game());
}

// Unlike cancelHint, this keeps help_nomer, so the round of pictures goes on where it was.
void reviewRoomController::restartHint() {
  setTimer(kHint, game().frames(kHintAfterPressSeconds));
  ui::removeDragHands(game());
}

void reviewRoomController::onSceneStart() { sendMiniGameEvent(game(), kActivity, "enter"); }

void reviewRoomController::onSceneEnd() { sendMiniGameExit(game(), kActivity, reviewState(game()).progressInMini3); }

}  // namespace games
