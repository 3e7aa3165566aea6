// The scenes of the learn-and-trace course.
#pragma once
#include "engine/game.h"

namespace learn {

// Stage one, learnAndTraceFirstStage: meet the letter.
void registerLearnAndTraceScenes(engine::Game& game);

// The medal row: the scene places its tenth slot, which lays out the rest.
void createMedalRow(engine::Game& game);

}  // namespace learn
