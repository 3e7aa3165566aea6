/*
 * Draws the letter's grooves through the controller, and nothing without one.
 */
#include "tracing/board/obj_let_bg.h"

#include "engine/game.h"
#include "tracing/board/obj_fig_list.h"

namespace tracing {

void obj_let_bg::onDraw() {
  if (auto* list = figList(game())) list->drawCopies(list->let_spr_bg);
}

}  // namespace tracing
