// The menu's answers to menu::OverlayHooks: its windows and dim layer, and the pictures it draws again.
#pragma once
#include "engine/game.h"

namespace menu {

void registerMenuOverlayHooks(engine::Game& game);

}  // namespace menu
