// The marker files of the language choice: "lang.chosen" ("1", a language was chosen at least once)
// and "frst.dat" (empty, the first choice is over; until then the device language's entry pulses).
#pragma once
#include "engine/game.h"

namespace languages {

inline constexpr const char* kLangChosenFile = "lang.chosen";
inline constexpr const char* kFirstChoiceFile = "frst.dat";

bool langChosen(engine::Game& game);
bool firstChoiceDone(engine::Game& game);
// Writes "lang.chosen" with "1" when it is missing.
void markLangChosen(engine::Game& game);
// Writes "frst.dat" empty when it is missing.
void markFirstChoiceDone(engine::Game& game);

}  // namespace languages
