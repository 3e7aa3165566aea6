/*
 * Paints one letter button and tells whether a point lies on it. Both take the side from the
 * controller, so picture and press area agree; obj_lines asks hit() and then switches the letter.
 */
#include "tracing/board/obj_fig_selector.h"

#include <algorithm>
#include <cmath>

#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "tracing/board/obj_fig_list.h"

namespace tracing {

bool obj_fig_selector::hit(double px, double py) const {
  // Without a controller, 25 is half of its default side of 50.
  const double half = figList(game()) ? figList(game())->but_size / 2 : 25;
  return std::abs(px - x) < half && std::abs(py - y) < half;
}

void obj_fig_selector::onDraw() {
  auto& g = game();
  const obj_fig_list* list = figList(g);
  if (!list) return;
  const double side = list->but_size, half = side / 2;
  auto& d = g.draw();
  const bool shown = core::session(g).current_letter() == fig;
  d.rect(x - half, y - half, x + half, y + half, {255, 250, 240, 255}, shown ? 1 : 0.7);
  for (const engine::Sprite* s : {list->let_spr_bg, list->let_spr}) {
    if (!s) continue;
    // Fits the longer side to the button less 4, then adds a quarter: with side 50, 460 pixels
    // scale by 0.125 to 57.5.
    const double scale = (side - 4) / std::max(s->width(), s->height()) * 1.25;
    d.sprite(s, fig, x, y, scale, scale);
  }
  const platform::Rgba frame = shown ? platform::Rgba{230, 81, 0, 255} : platform::Rgba{0x40, 0x40, 0x40, 255};
  d.rect(x - half, y - half, x + half, y - half + 3, frame);
  d.rect(x - half, y + half - 3, x + half, y + half, frame);
  d.rect(x - half, y - half, x - half + 3, y + half, frame);
  d.rect(x + half - 3, y - half, x + half, y + half, frame);
}

}  // namespace tracing
