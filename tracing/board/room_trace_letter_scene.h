// The tracing stage, room_trace_letter: three copies of the current letter to trace, in the case
// the router chose.
#pragma once
#include "engine/game.h"

namespace tracing {

void registerTraceLetterScene(engine::Game& game);

}  // namespace tracing
