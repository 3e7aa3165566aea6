/*
 * Shows the round's letter and paces the start of the round. takeLetter, called by the
 * controller's roundSetup, resets the letter and arms kGrow; growing leads to kSay and kShrink
 * together, and the end of the shrink opens the door and starts the repeating hint timer. A press
 * on the letter goes through the same chain again.
 */
#include "games/guess/guess_game_letter.h"

#include "audio/sound_playback.h"
#include "audio/speech_pacing.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "games/guess/guess_game_door.h"
#include "games/guess/guess_game_picture.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "ui/obj_hand_drag.h"

namespace games {

namespace {
constexpr int kPouring = 3;  // letter art kind
}  // namespace

void guessGameActiveLetter::onCreate() {
  imageSpeed = 0;
  visible = false;
}

void guessGameActiveLetter::takeLetter(int value) {
  auto& g = game();
  auto& s = core::session(g);
  auto& state = guessState(g);
  const int n = content::getAlphabetSize(game(), s.language);
  const int number = letterNumber(value, n);
  const bool upper = isUpperCase(value, n);
  // Steps left from the round before would otherwise run on with the new letter's scales.
  for (int t : {kGrow, kSay, kShrink}) setTimer(t, -1);
  const std::string name = content::getLetter(game(), s.language, number, upper, kPouring);
  if (const auto* picture = name.empty() ? nullptr : g.sprites().find(name)) setSprite(picture);
  // kSay reads this number later to choose the sound, so it has to be set before the letter grows.
  s.currentLetter = number;
  placement_ = guessLetterPlacement(game(), s.language, number, upper);
  state.minScale = placement_.minScale;
  state.maxScale = placement_.maxScale;
  x = xstart + placement_.dx;
  y = ystart + placement_.dy;
  setScale(state.minScale);
  visible = true;
  setTimer(kGrow, kShowDelay);
}

void guessGameActiveLetter::onTimer(int index) {
  auto& g = game();
  auto& state = guessState(g);
  switch (index) {
    // growing() gives false once maxScale is reached, and only then are the next two steps armed.
    case kGrow:
      if (!ui::growing(*this, kGrow, state.maxScale, kStep)) {
        setTimer(kSay, 1);
        setTimer(kShrink, 1);
      }
      break;
    case kSay:
      if (soundOn(g)) audio::noteWord(g, audio::playLetterSound(g, core::session(g).currentLetter));
      break;
    case kShrink:
      if (!ui::shrinking(*this, kShrink, state.minScale, kStep)) {
        // After a press during the round the door is already open, and this merely asks for it
        // again.
        if (auto* door = g.first<guessGameDoor>()) door->setTimer(guessGameDoor::kOpen, 1);
        setTimer(kHint, g.frames(kHintSeconds) + 1);
      }
      break;
    case kHint:
      showHint();
      // Re-armed even when showHint drew nothing, so the hint keeps coming round after a shut door
      // or a win.
      setTimer(kHint, g.frames(kHintSeconds));
      break;
    default:
      break;
  }
}

// Only while the door is open: a hand over a shut cupboard would point at nothing.
void guessGameActiveLetter::showHint() {
  auto& g = game();
  const auto& state = guessState(g);
  if (!state.isDoorOpen || state.isWinningState) return;
  for (auto* picture : g.all<guessGamePicture>())
    if (picture->is_letter_correct())
      ui::show_drag_hand(g, {picture->x, picture->y, picture->x + kHintReach, picture->y + kHintReach});
}

void guessGameActiveLetter::restartHint() {
  auto& g = game();
  ui::removeDragHands(g);
  setTimer(kHint, g.frames(kHintAfterPressSeconds));
}

void guessGameActiveLetter::md_handle() {
  // A pending kGrow counts as running, so presses are also ignored while the letter waits for its
  // delay or the prompt.
  if (timerRunning(kGrow) || timerRunning(kSay) || timerRunning(kShrink)) return;
  if (guessState(game()).picturesBlocked) return;
  setTimer(kGrow, 1);
}

// The picture is drawn anchorDrop of its pixels higher than centred on the position.
void guessGameActiveLetter::onDraw() {
  if (!visible || !sprite) return;
  // The drop is in picture pixels and grows with the letter: 40 pixels at scale 0.5 lift it by 20
  // units.
  const double lift = placement_.anchorDrop * yscale;
  game().draw().sprite(sprite, 0, x, y - lift, xscale, yscale, 0, blend, alpha);
}

}  // namespace games
