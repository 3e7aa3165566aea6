// How the guess game's letter stands: its resting and enlarged sizes, how far above its centre the
// picture is drawn (the anchor, in pixels of the picture, so it scales with the letter) and a small
// per-letter nudge in scene units, so that letters of different shapes look alike in place.
#pragma once
#include <string>

#include "engine/game.h"

namespace games {

struct LetterPlacement {
  double minScale = 0.65, maxScale = 0.95;
  double anchorDrop = 20;  // picture pixels below the picture's centre that sit on the position
  double dx = 0, dy = 0;   // scene units
};

LetterPlacement guessLetterPlacement(engine::Game& game, const std::string& code, int number, bool upper);

}  // namespace games
