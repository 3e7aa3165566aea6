// The generators behind addMenuArt, one per group of pictures; each returns nothing for a name it
// does not know.
#pragma once
#include <memory>
#include <string>

#include "art/catalogue.h"
#include "engine/game.h"

namespace art::parts {

std::unique_ptr<engine::Sprite> menuButtons(engine::Game& game, const std::string& name);
std::unique_ptr<engine::Sprite> windows(engine::Game& game, const std::string& name);
std::unique_ptr<engine::Sprite> hints(engine::Game& game, const std::string& name);
std::unique_ptr<engine::Sprite> carousel(engine::Game& game, const std::string& name);
void placeLanguagePicturesByCorner(Catalogue& catalogue);  // the pills are laid out by their corners
std::unique_ptr<engine::Sprite> languagePictures(engine::Game& game, const std::string& name);

}  // namespace art::parts
