/*
 * Sets up the star's picture and ends its run when the sitting timer fires.
 */
#include "tracing/board/obj_start_for_line.h"

#include "tracing/strokes/trace_art.h"

namespace tracing {

void obj_start_for_line::onCreate() {
  setSprite(kStarSprite);
  xscale = yscale = 0.5;
}

void obj_start_for_line::onTimer(int index) {
  if (index == kSitTimer) endRun();
}

}  // namespace tracing
