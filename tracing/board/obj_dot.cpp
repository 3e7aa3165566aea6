/*
 * Shows an editor dot with its line's number and moves it while drag is set.
 */
#include "tracing/board/obj_dot.h"

#include "engine/game.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

void obj_dot::onCreate() {
  setSprite(kDotSprite);
  imageSpeed = 0;
  imageIndex = kOther;
}

void obj_dot::onStep() {
  if (!drag) return;
  const Mouse m = mouse(game());
  // With grabX 3 and the mouse at 50 the dot stands at 47, keeping its offset.
  x = m.x - grabX;
  y = m.y - grabY;
}

void obj_dot::onDraw() {
  auto& d = game().draw();
  if (current) d.circle(x, y, 10, {255, 0, 0, 255}, 0.4);
  drawSelf();
  engine::TextLook look;
  look.size = 12;
  look.bold = true;
  d.text(x, y, std::to_string(line), look);
}

}  // namespace tracing
