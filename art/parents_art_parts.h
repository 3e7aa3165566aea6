// The generators behind addParentsArt beyond the gate's own; each returns nothing for a name it
// does not know.
#pragma once
#include <memory>
#include <string>

#include "engine/game.h"

namespace art::parts {

std::unique_ptr<engine::Sprite> settingsPictures(engine::Game& game, const std::string& name);

}  // namespace art::parts
