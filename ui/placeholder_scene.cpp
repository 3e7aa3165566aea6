/*
 * Creates the touch pool, the title centred across the scene and the menu button;
 * createPlaceholderScene() calls this first and adds its background afterwards.
 */
#include "ui/placeholder_scene.h"

#include "input/obj_mtPool.h"
#include "ui/buttons/main_menu_button.h"
#include "ui/scene_title.h"

namespace ui {

namespace {
constexpr double kTitleY = 80, kButtonX = 76, kButtonY = 76, kButtonDepth = 40;
}

void createPlaceholderFrame(engine::Game& game, TitleTexts title) {
  game.create<input::obj_mtPool>(0, 0);
  game.create<sceneTitle>(game.sceneWidth() / 2.0, kTitleY, sceneTitle::kDepth, std::move(title));
  game.create<mainMenuButton>(kButtonX, kButtonY, kButtonDepth);
}

}  // namespace ui
