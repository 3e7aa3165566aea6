// Small display operations: the smoothing switch for scaled pictures and the big-picture selector.
#pragma once
#include "engine/game.h"

namespace display {

// Smoothing of scaled pictures drawn from now on (off for crisp traced lines, then on again).
inline void texture_set_interpolation(engine::Game& game, bool on) { game.draw().setSmoothing(on); }

// Points an entity's picture field spr at a picture, drawn at its own size (sc 1).
template <class T>
void init_big(T& self, const engine::Sprite* picture) {
  self.spr = picture;
  self.sc = 1;
}

}  // namespace display
