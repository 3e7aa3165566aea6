#include "games/game_scenes.h"
#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"

namespace games {

// Until the guess game itself is built the scene holds its background, its title and the way back
// to the main menu.
void registerGuessGameScene(engine::Game& game) {
  game.addScene({"guessGame", 1024, 576, [](engine::Game& g) {
                   menu::createPlaceholderScene<menu::BackgroundPlay>(
                       g, {"Guess the picture", "Adivina el dibujo", "Угадай картинку", "Adivinhe a figura"});
                 }});
}

}  // namespace games
