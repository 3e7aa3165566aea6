#include "parents/pc_andr_scene.h"

#include "menu/placeholder_scene.h"
#include "menu/scene_backgrounds.h"

namespace parents {

// Until the settings screen itself is built the scene holds its background, its title and the way
// back to the main menu.
void registerParentsCornerScene(engine::Game& game) {
  game.addScene({"pc_andr", 1024, 576, [](engine::Game& g) {
                   menu::createPlaceholderScene<menu::BackgroundLearn_2>(
                       g, {"Parents' corner", "Rincón de padres", "Уголок родителей", "Cantinho dos pais"});
                 }});
}

}  // namespace parents
