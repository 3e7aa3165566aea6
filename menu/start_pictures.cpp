#include "menu/start_pictures.h"

#include "art/menu_art.h"
#include "content/alphabet.h"
#include "menu/carousel_letters.h"
#include "menu/main_menu_backdrop.h"
#include "menu/mode_buttons.h"

namespace menu {

std::vector<StartPicture> startPictures(const std::string& language) {
  const std::string alphabet = content::isBuiltIn(language) ? language : "en";
  // A first run opens on the first letter, in colour, with the next two in grey beside it.
  std::vector<StartPicture> out{{kMenuBackdrop},
                                {art::kCarouselBand},
                                {colourStripSet(alphabet), 0},
                                {greyStripSet(alphabet), 1},
                                {colourLetterSet(alphabet), 0},
                                {greyLetterSet(alphabet), 1},
                                {greyLetterSet(alphabet), 2}};
  const int lang = content::get_lng_numb(language);
  for (const char* mode : {mainMenuLearnAndTrace::kSprite, mainMenuLearn::kSprite, mainMenuPlay::kSprite,
                           mainMenuGuess::kSprite})
    out.push_back({mode, lang});
  return out;
}

}  // namespace menu
