/*
 * Shifts an entity's y by the offset between the scene's edge and view 0's on its half.
 */
#include "display/anchoring.h"

namespace display {

double anchoredY(engine::Game& game, double y) {
  const engine::View& v = game.views()[0];
  const double h = game.sceneHeight();
  return y < h / 2 ? v.y + y : v.y + v.h - (h - y);
}

void anchorVertically(engine::Entity& entity) { entity.y = anchoredY(entity.game(), entity.y); }

}  // namespace display
