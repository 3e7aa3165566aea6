#include "learn/learn_and_trace_placeholder_scenes.h"

#include "input/obj_mtPool.h"
#include "learn/learn_and_trace_backdrop.h"
#include "learn/learn_and_trace_scenes.h"

namespace learn {

namespace {
void createPlaceholder(engine::Game& g) {
  g.create<learnAndTraceBackdrop>(0, 0, learnAndTraceBackdrop::kDepth);
  g.create<input::obj_mtPool>(0, 0);
  createMedalRow(g);
  createMenuButton(g);
}
}  // namespace

void registerPlaceholderScenes(engine::Game& game) {
  // A scene already registered under this name is kept.
  if (!game.hasScene("learnAndTraceThirdStage"))
    game.addScene({"learnAndTraceThirdStage", 1024, 576, createPlaceholder});
}

}  // namespace learn
