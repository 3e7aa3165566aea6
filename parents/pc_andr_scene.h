// The parents' corner scene, pc_andr.
#pragma once
#include "engine/game.h"

namespace parents {
void registerParentsCornerScene(engine::Game& game);
}
