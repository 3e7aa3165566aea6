// Whether a language can be used without downloading: built in, or every voice file of its list
// present as code/name in the app's storage, its bytes what its name says (languages/packs/pack_check.h).
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"
#include "languages/packs/pack_format.h"

namespace languages {

bool loaded(engine::Game& game, const std::string& code, const std::vector<std::string>& files);

}  // namespace languages
