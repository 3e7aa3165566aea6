// View fitting for scenes laid out around 1024 x 575 (the age gate): a camera of that reference
// size widened up to 1440 x 575 or heightened up to 1024 x 800 to match the window's shape.
#pragma once
#include "engine/game.h"

namespace display {

void setup_view(engine::Game& game);

}  // namespace display
