// Entities the start-up hub creates on behalf of other folders, registered from app/game_setup.cpp.
// A hook left empty creates nothing.
#pragma once
#include <functional>

#include "engine/game.h"

namespace startup {

struct StartupHooks {
  // Creates obj_age_input_controller, the age-gate controller; runs once, in the hub's created hook.
  std::function<void(engine::Game&)> createAgeGateController;
};

inline StartupHooks& startupHooks(engine::Game& game) { return game.service<StartupHooks>(); }

}  // namespace startup
