// Where the menu hands over to the learn-and-trace course.
#pragma once
#include "engine/game.h"

namespace menu {

// Opens letter k (0-based) in the course (goToLearnAndTrace).
void openLetter(engine::Game& game, int k);
// Keeps the pick grid's bubbling sound from starting (learnAndTraceAlphabetBubbles).
void holdPickGridBubbles(engine::Game& game);

}  // namespace menu
