// The parents' corner scene pc_andr: the sound, vibration and letter-lock switches, clearing the
// progress, its backup and restore, the ways to its pages and back to the main menu. Registering it
// also adds the corner's pictures and pages and tells the menus when the parental gate is up.
#pragma once
#include "engine/game.h"

namespace parents {
void registerParentsCornerScene(engine::Game& game);
}
