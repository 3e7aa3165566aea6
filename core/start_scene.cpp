#include "core/start_scene.h"

namespace core {

namespace {
// Moves on to the main menu once the first frame has run.
class StartController : public engine::Entity {
 public:
  void onStep() override { game().gotoScene("newMainMenu"); }
};
}  // namespace

void registerStartScene(engine::Game& game) {
  game.addScene({"rm_start", 1024, 576, [](engine::Game& g) { g.create<StartController>(0, 0); }});
}

}  // namespace core
