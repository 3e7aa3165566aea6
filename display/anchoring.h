// Vertical anchoring: an entity laid out near the top or bottom edge of the scene keeps its
// distance to the nearer edge of view 0, which may be taller or shorter than the scene.
#pragma once
#include "engine/game.h"

namespace display {

// Where an entity laid out at scene height y belongs in the current view 0.
double anchoredY(engine::Game& game, double y);
// Moves the entity there; its horizontal position does not change.
void anchorVertically(engine::Entity& entity);

inline constexpr int kAnchorTimer = 11;  // adaptive entities anchor themselves when it expires

}  // namespace display
