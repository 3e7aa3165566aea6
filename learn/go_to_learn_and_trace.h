// Opening a letter in the learn-and-trace course, and entering the course's tracing stage.
#pragma once
#include "engine/game.h"

namespace learn {

// Opens letter `index` (0-based) of the current alphabet in the course: from the main menu or the
// pick grid it becomes the carousel's start and the store is saved; the letter is marked in progress (a
// completed letter with all ten medals starts over) and, half a second later, the router sends it
// to the stage its medals call for. The carousel, the pick grid's tiles and stage three call it.
void goToLearnAndTrace(engine::Game& game, int index);

// The scene the course would open the current letter in now ("" for a completed one).
std::string courseScene(engine::Game& game);

// The case the course's tracing would trace when it comes next, from where the child is now.
bool nextTracingUppercase(engine::Game& game);

// Sets which case the tracing stage traces and changes to the tracing scene.
void goToLearnAndTraceSecondRoom(engine::Game& game, bool uppercase);

}  // namespace learn
