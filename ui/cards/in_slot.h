// The pictures and outlines of the games and the course stand in numbered slots (their slot()).
#pragma once
#include "engine/game.h"

namespace ui {

// The first live entity of type T in that slot, or nullptr.
template <class T>
T* inSlot(engine::Game& game, int slot) {
  for (auto* e : game.all<T>())
    if (e->slot() == slot) return e;
  return nullptr;
}

}  // namespace ui
