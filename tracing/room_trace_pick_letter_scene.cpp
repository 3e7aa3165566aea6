#include "tracing/room_trace_pick_letter_scene.h"

#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"

namespace tracing {

// Until the pick grid itself is built the scene holds its background, its title and the way back
// to the main menu.
void registerPickLetterScene(engine::Game& game) {
  game.addScene({"room_trace_pick_letter", 1024, 576, [](engine::Game& g) {
                   menu::createPlaceholderScene<menu::BackgroundLearn_2>(
                       g, {"Write letters", "Escribe letras", "Пишем буквы", "Escrever letras"});
                 }});
}

}  // namespace tracing
