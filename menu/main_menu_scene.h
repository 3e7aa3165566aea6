// The main menu scene, newMainMenu: the hub of the game.
#pragma once
#include "engine/game.h"

namespace menu {

void registerMainMenuScene(engine::Game& game);
}  // namespace menu
