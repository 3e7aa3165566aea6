#include "games/game_scenes.h"
#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"

namespace games {

// Until the outline game itself is built the scene holds its background with the bird, its title
// and the way back to the main menu.
void registerPlayGameScene(engine::Game& game) {
  game.addScene({"playGame", 1024, 576, [](engine::Game& g) {
                   menu::createPlaceholderScene<menu::BackgroundPlay>(
                       g, {"Match letters", "Encaja letras", "Собери буквы", "Encaixar letras"});
                   g.create<menu::backgroundPlayBird>(820, 250, menu::sceneBackdrop::kDepth - 1);
                 }});
}

}  // namespace games
