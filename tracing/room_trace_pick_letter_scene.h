// The letter pick grid scene, room_trace_pick_letter.
#pragma once
#include "engine/game.h"

namespace tracing {
void registerPickLetterScene(engine::Game& game);
}
