// The letter pick grid, room_trace_pick_letter: the whole alphabet of the current language as
// tiles, with a lock over every locked letter, bubbles and a pulse on letters that are open but not
// completed, and a flying key that unlocks a letter that has just opened. A tap on an open
// letter's tile starts its course; a locked tile rattles its lock.
#pragma once
#include "engine/game.h"

namespace tracing {

inline constexpr int kGridColumns = 7;
inline constexpr double kGridLeft = 100, kGridTop = 110, kGridRowStep = 95;
inline constexpr double kTileAppearFrames = 1.5;  // between one tile's appearance and the next

// The place of tile i (0-based) in a scene of width w: seven columns from x = 100 to w - 100.
double tileX(int i, double w);
double tileY(int i);

void registerPickLetterScene(engine::Game& game);

}  // namespace tracing
