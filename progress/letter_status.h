// Where a letter stands: the status tests of the letter life cycle (Locked, JustUnlocked,
// Unlocked, InProgress, Completed) over the progress map.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"

namespace progress {

// The letter (1-based) of that language is Locked; a letter the map does not hold counts as locked.
bool isLockNeeded(engine::Game& game, const std::string& code, int index);
// Every open letter (status above Locked) of the language in ascending order, the current letter
// left out. Logs how many there are.
std::vector<int> getOpenedLetterIndexes(engine::Game& game, const std::string& code);

}  // namespace progress
