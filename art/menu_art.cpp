/*
 * Hands the menu's five picture generators to the game's catalogue, then sets how the language
 * pictures are placed.
 */
#include "art/menu_art.h"

#include "art/catalogue.h"
#include "art/menu_art_parts.h"

namespace art {

void addMenuArt(engine::Game& game) {
  auto& catalogue = game.service<Catalogue>();
  // The generators must share one signature, as the loop deduces a single pointer type.
  for (auto* generator : {parts::menuButtons, parts::windows, parts::hints, parts::carousel, parts::languagePictures})
    catalogue.addGenerator(generator);
  parts::placeLanguagePicturesByCorner(catalogue);
}

}  // namespace art
