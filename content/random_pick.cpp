/*
 * Draws again until a value is not excluded, which keeps the allowed values equally likely. Both
 * public forms hand their list to drawAvoiding as a span.
 */
#include "content/random_pick.h"

#include <algorithm>
#include <string>

namespace content {

namespace {

int drawAvoiding(engine::Game& game, int top, std::span<const int> excluded) {
  const auto isExcluded = [&](int v) { return std::find(excluded.begin(), excluded.end(), v) != excluded.end(); };
  bool anyFree = false;
  // Without this pass the loop below could not end. A negative top has no values and gives -1 too.
  for (int v = 0; v <= top && !anyFree; ++v) anyFree = !isExcluded(v);
  if (!anyFree) {
    game.log().line("irandom_ex: every value of 0.." + std::to_string(top) + " is excluded");
    return -1;
  }
  int v;
  do v = game.irandom(top);
  while (isExcluded(v));
  return v;
}

}  // namespace

int irandom_ex(engine::Game& game, int top, std::initializer_list<int> excluded) {
  return drawAvoiding(game, top, std::span<const int>(excluded.begin(), excluded.size()));
}

int irandom_ex_(engine::Game& game, int top, std::span<const int> values, int count) {
  // A negative count excludes nothing.
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(values.size())));
  return drawAvoiding(game, top, values.first(n));
}

}  // namespace content
