// Which parts of the surface must be drawn again: where two frames' draw lists differ.
#pragma once
#include <optional>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

// What changed from one frame to the next, command by command.
struct FrameChanges {
  std::vector<bool> changedNow;         // the commands of now that differ from the last frame's or are new
  std::vector<platform::RectI> wasAt;  // where the last frame's differing or gone commands drew
};

// An entity's commands are matched with its own of the last frame. A pixel no changed, new or
// gone command touches is covered by the same commands in the same order as before, so it
// already shows the new frame. Empty when nothing changed.
std::vector<platform::RectI> changedRects(const DrawList& before, const DrawList& now, const platform::RectI& surface,
                                          FrameChanges* changes = nullptr);

// Where the surface still shows before and before's commands reaching into rect are the first of
// now's there (a layer came over a still frame), the index in now past them: only the later ones
// need drawing. Nothing when the surface must be drawn from the bottom.
std::optional<std::size_t> stillShown(const DrawList& before, const DrawList& now, const platform::RectI& rect);

// A new layer over the whole of rect (a dim coming over a menu whose badge still grows) with a few
// changes beneath it: rect cut into the part holding those changes, to be drawn from the bottom,
// and the parts around it, which still show the frame under the layer. Empty when it does not apply.
std::vector<platform::RectI> splitUnderLayer(const DrawList& now, const FrameChanges& changes,
                                             const platform::RectI& rect);

}  // namespace engine
