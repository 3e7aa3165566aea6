// Which frame of its picture each settings switch shows, by language and state. Every frame carries
// its label in one language, so a parent reads the switch in the game's language.
#pragma once
#include <string>

#include "engine/game.h"

namespace parents {

// Sound, vibration and tracing help: en (and any other code) 0, es 2, ru 4, pt 6; the off frame is one more.
int soundFrame(engine::Game& game, const std::string& code, bool on);
int vibrationFrame(engine::Game& game, const std::string& code, bool on);
int tracingHelpFrame(engine::Game& game, const std::string& code, bool on);
// The letter lock: on ru 3, en and other codes 1, es 5, pt 7; the off frame is one less.
int lockFrame(engine::Game& game, const std::string& code, bool on);

}  // namespace parents
