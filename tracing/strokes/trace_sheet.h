// The stroke sheet of one language: every letter in both cases as the tracing stage paints it,
// with its lines numbered in tracing order and arrows in their direction, so the strokes can be
// checked by eye (abecedary --headless --trace-sheet CODE --screenshot strokes.png).
#pragma once
#include <string>

#include "engine/game.h"

namespace tracing {

// Makes the language current and starts the sheet scene (the content sheet's size).
void startTraceSheet(engine::Game& game, const std::string& code);

}  // namespace tracing
