// Wires the game's subsystems into a runtime: scenes, catalogues, services.
#pragma once
#include "core/app_config.h"
#include "engine/game.h"

namespace app {

// Registers every scene and catalogue; the first scene is "rm_start".
void setupGame(engine::Game& game, const core::AppConfig& config);
inline constexpr const char* kFirstScene = "rm_start";

}  // namespace app
