// The first scene, rm_start: start-up runs here, then the main menu follows.
#pragma once
#include "engine/game.h"

namespace core {
void registerStartScene(engine::Game& game);
}
