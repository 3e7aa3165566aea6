#include "menu/main_menu_scene.h"

#include <cmath>

namespace menu {

namespace {
// A warm sky with hills and the game's name, until the menu's own entities fill the scene.
class MenuBackdrop : public engine::Entity {
 public:
  void onDraw() override {
    auto& d = game().draw();
    const auto& v = game().views()[0];
    d.rect(v.x, v.y, v.x + v.w, v.y + v.h, {135, 206, 250, 255});
    d.circle(880, 110, 60, {255, 221, 87, 255});
    d.circle(200, 700, 380, {120, 200, 90, 255});
    d.circle(820, 760, 420, {96, 184, 76, 255});
    const double bob = std::sin(game().frame() / 30.0) * 6;
    d.text(512, 220 + bob, "Abecedary", {96, true, false, {255, 255, 255, 255}});
  }
};
}  // namespace

void registerMainMenuScene(engine::Game& game) {
  game.addScene({"newMainMenu", 1024, 576, [](engine::Game& g) { g.create<MenuBackdrop>(512, 288, 1000); }});
}

}  // namespace menu
