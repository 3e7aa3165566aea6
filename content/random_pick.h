// Random integers that avoid some values, drawn from the game's seeded generator.
#pragma once
#include <initializer_list>
#include <span>

#include "engine/game.h"

namespace content {

// 0..top inclusive, each allowed value as likely, never one of `excluded`. When no value is left
// the draw would never end, so it logs and gives -1 instead.
int irandom_ex(engine::Game& game, int top, std::initializer_list<int> excluded);
template <class... Ints>
int irandom_ex(engine::Game& game, int top, Ints... excluded) {
  return irandom_ex(game, top, {static_cast<int>(excluded)...});
}
// The same, excluding the first `count` values of `values` (never reading past its end).
int irandom_ex_(engine::Game& game, int top, std::span<const int> values, int count);

}  // namespace content
