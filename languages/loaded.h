// Whether a language can be used without downloading: built in, or every voice file of its list
// present as code/name in the app's storage.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"

namespace languages {

// A code or a file name from the server is used as a path part only when it stays one plain part.
bool safePathPart(const std::string& name);
bool loaded(engine::Game& game, const std::string& code, const std::vector<std::string>& files);

}  // namespace languages
