/*
 * In views above 0, covers the picture with a flat colour chosen by scene name; other scenes get
 * nothing.
 */
#include "tracing/board/obj_border.h"

#include "engine/game.h"

namespace tracing {

void obj_border::onDraw() {
  auto& g = game();
  if (g.drawingView() <= 0) return;
  if (g.sceneName() == "room_trace_letter")
    g.draw().rect(-500, -500, 500, 500, kTraceColor);
  else if (g.sceneName() == "learnAndTraceThirdStage")
    g.draw().rect(-500, -500, 500, 500, kThirdStageColor);
}

}  // namespace tracing
