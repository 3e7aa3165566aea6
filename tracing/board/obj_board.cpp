#include "tracing/board/obj_board.h"

#include <algorithm>

#include "engine/game.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

void obj_board::onCreate() {
  barColor = kBarColor;
  background::onCreate();
  setSprite(kBoardSprite);
  imageSpeed = 0;
}

void obj_board::drawBackground() {
  if (!sprite) return;
  const auto& v = game().views()[0];
  const double s = std::max({1.0, v.w / sprite->width(), v.h / sprite->height()});
  auto& d = game().draw();
  // Nothing lies behind the board, so it needs no blending.
  d.sprite(sprite, 0, v.x + v.w / 2, v.y + v.h / 2, s, s);
}

}  // namespace tracing
