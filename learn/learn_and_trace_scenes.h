// The scenes of the learn-and-trace course.
#pragma once
#include "engine/game.h"

namespace learn {

// Stage one, learnAndTraceFirstStage (meet the letter), and stage three, learnAndTraceThirdStage
// (match the pictures).
void registerLearnAndTraceScenes(engine::Game& game);

// The medal row: the scene places its tenth slot, which lays out the rest.
void createMedalRow(engine::Game& game);
// The way back to the main menu, in the top left corner.
void createMenuButton(engine::Game& game);

}  // namespace learn
