// The age gate: its scene rm_age_input, its pictures and the controller the start-up hub makes.
#pragma once
#include "engine/game.h"

namespace agegate {
void registerAgeGate(engine::Game& game);
}
