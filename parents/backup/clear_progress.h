// Starting over: the letters and medals of every built-in alphabet return to fresh and the carousel
// to its first letter; settings, run counters, the gate's counters and the rating answer stay.
#pragma once
#include "engine/game.h"

namespace parents {

void clearAllProgress(engine::Game& game);

}  // namespace parents
