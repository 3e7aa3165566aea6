#include "games/game_scenes.h"
#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"

namespace games {

// Until the review room itself is built the scene holds its background, its title and the way back
// to the main menu.
void registerReviewRoomScene(engine::Game& game) {
  game.addScene(
      {"reviewRoom", 1024, 576, [](engine::Game& g) {
         menu::createPlaceholderScene<menu::BackgroundReview>(g, {"Alphabet", "Alfabeto", "Азбука", "Alfabeto"});
       }});
}

}  // namespace games
