/*
 * Draws one still picture at the centre of view 0, enlarged evenly when the view is bigger.
 */
#include "learn/learn_and_trace_backdrop.h"

#include <algorithm>

#include "art/learn_art.h"
#include "engine/game.h"

namespace learn {

void learnAndTraceBackdrop::onCreate() {
  background::onCreate();
  setSprite(art::kLearnBackdrop);
  imageSpeed = 0;
}

void learnAndTraceBackdrop::drawBackground() {
  if (!sprite) return;
  const auto& v = game().views()[0];
  // The larger ratio wins: a 1024 by 768 view over a 1024 by 576 picture gives 1.33.
  const double s = std::max({1.0, v.w / sprite->width(), v.h / sprite->height()});
  game().draw().sprite(sprite, 0, v.x + v.w / 2, v.y + v.h / 2, s, s);
}

}  // namespace learn
