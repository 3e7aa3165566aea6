// Which parts of the surface must be drawn again: where two frames' draw lists differ.
#pragma once
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// An entity's commands are matched with its own of the last frame. A pixel no changed, new or
// gone command touches is covered by the same commands in the same order as before, so it
// already shows the new frame. Empty when nothing changed.
// With changedNow, also tells which commands of now differ from the last frame's (or are new).
std::vector<platform::RectI> changedRects(const DrawList& before, const DrawList& now, const platform::RectI& surface,
                                          std::vector<bool>* changedNow = nullptr);

}  // namespace engine
