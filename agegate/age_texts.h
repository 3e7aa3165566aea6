// The age gate's texts: "age.*" of a language's record or of the device texts (German, French,
// Italian, Polish), each English where the language has none. They point into the game's records,
// which live as long as the game.
#pragma once
#include <string>

#include "engine/game.h"

namespace agegate {

struct AgeTexts {
  const char* request;
  const char* confirm;
  const char* link;
  const char* title;
  const char* ok;
  const char* cancel;
};

AgeTexts ageTexts(engine::Game& game, const std::string& code);

}  // namespace agegate
