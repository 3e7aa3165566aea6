// The first-time help of the game scenes, started when the dim layer closes a scene's help tip for the
// first time in a language. The key that records it is tested and set here; what the help does
// belongs to each scene, which registers its action by scene name.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/game.h"

namespace ui {

struct FirstTimeHelp {
  std::map<std::string, std::function<void(engine::Game&)>> actions;  // by scene name
};
inline FirstTimeHelp& firstTimeHelp(engine::Game& game) { return game.service<FirstTimeHelp>(); }

// The key of a scene's first-time help in the stored language, "" when the scene has none there:
// the pick grid in every language ("mainGameHelp" + Lang), the review room and the two letter games
// in English, Spanish and Russian only.
std::string firstTimeHelpKey(engine::Game& game, const std::string& scene);
// Runs the scene's first-time help when its key is not yet set, and sets the key.
void runFirstTimeHelp(engine::Game& game, const std::string& scene);

}  // namespace ui
