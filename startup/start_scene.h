// The first scene, rm_start: gameController and obj_ads_push_new run start-up, the scene's creation
// step creates obj_analytics, and the main menu scene newMainMenu follows at the end of the frame.
#pragma once
#include "engine/game.h"

namespace startup {
void registerStartScene(engine::Game& game);
}
