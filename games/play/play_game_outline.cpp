/*
 * Shows a slot's letter as an outline and watches each frame for the dragged letter to come close
 * enough. The controller supplies the letter value and, through currentLetterIndex, says whose
 * turn it is. A match removes the dragged letter, swaps the art and sets the controller's timer
 * for the next one.
 */
#include "games/play/play_game_outline.h"

#include <algorithm>
#include <cmath>

#include "audio/speech_pacing.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "games/mini_game_frame.h"
#include "games/mini_games_state.h"
#include "games/play/play_game_controller.h"
#include "games/play/play_game_pouring.h"

namespace games {

namespace {
constexpr int kOutline = 2, kFull = 1;  // letter art kinds
constexpr double kSpanishLongFoot = 25;  // units the Spanish upper-case letter 17 reaches below the others

// The comparisons are strict, so boxes that merely touch do not overlap.
bool overlap(const engine::Entity::Box& a, const engine::Entity::Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
}  // namespace

void playGameOutline::onCreate() {
  // Hidden until setLetter gives it a picture to show.
  visible = false;
  imageSpeed = 0;
  xscale = yscale = playGameController::kScale;
}

void playGameOutline::setLetter(int value) {
  auto& g = game();
  const auto& code = core::session(g).language;
  const int n = content::getAlphabetSize(game(), code);
  const bool upper = isUpperCase(value, n);
  const int number = letterNumber(value, n);
  const std::string name = content::getLetter(game(), code, number, upper, kOutline);
  if (const auto* picture = name.empty() ? nullptr : g.sprites().find(name)) {
    setSprite(picture);
    value_ = value;
  } else {
    g.log().line("missing outline picture " + name);
  }
  const core::LetterRecord* letter = content::letterRecord(game(), code, number);
  // At scale 0.7 the lift is 17.5 units; for other letters it is 0.
  footLift_ = letter && letter->longFoot && upper ? kSpanishLongFoot * xscale : 0;
  matched_ = false;
  fading_ = false;
  visible = true;
  alpha = 1;
}

double playGameOutline::centreY() const { return y - height() / 2; }

void playGameOutline::onStep() {
  // Fading comes before the early returns, because matched outlines must fade too; from full
  // opacity it takes about 20 frames.
  if (fading_) alpha = std::max(0.0, alpha - kFadeStep);
  auto& g = game();
  if (!sprite || matched_ || slot_ != playState(g).currentLetterIndex) return;
  auto* letter = g.first<playGamePouring>();
  if (!letter || !letter->sprite) return;
  const Box mine{x - width() / 2, y - height() + footLift_, x + width() / 2, y + footLift_};
  if (!overlap(mine, letter->bounds())) return;
  // Overlap alone is not enough: a letter 200 units high must have its position less than 60 units
  // from the outline's centre.
  if (std::hypot(letter->x - centreX(), letter->y - centreY()) < kMatchShare * letter->height()) match();
}

void playGameOutline::match() {
  auto& g = game();
  const auto& code = core::session(g).language;
  const int n = content::getAlphabetSize(game(), code);
  if (auto* letter = g.first<playGamePouring>()) letter->destroy();
  const std::string name = content::getLetter(game(), code, letterNumber(value_, n), isUpperCase(value_, n), kFull);
  if (const auto* full = g.sprites().find(name)) setSprite(full);
  // The slot stays current until the next letter is handed out, so this flag keeps onStep from
  // looking for another match.
  matched_ = true;
  if (auto* controller = g.first<playGameController>())
    // A quick match lets the letter's name end before the next name or the praise.
    controller->setTimer(playGameController::kNextLetter, audio::delayAfterWord(g, playGameController::kAfterMatchFrames, 0));
  if (vibrationOn(g)) core::f_immersion_play_effect(g, kVibration);
}

// The sprite's own origin is its centre; the outline stands on its foot instead.
void playGameOutline::onDraw() {
  if (!visible || !sprite || alpha <= 0) return;
  // With art 300 high, its origin at 150 and scale 0.7, the distance is 105: a foot at y 222 puts
  // the origin at 117.
  const double originToFoot = (sprite->height() - sprite->yorigin) * yscale;
  game().draw().sprite(sprite, 0, x, y - originToFoot + footLift_, xscale, yscale, 0, blend, alpha);
}

}  // namespace games
