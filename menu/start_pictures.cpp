#include "menu/start_pictures.h"

#include "art/menu_art.h"
#include "art/parents_art.h"
#include "content/alphabet.h"
#include "languages/list/language_label.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/main_menu_backdrop.h"
#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_lamp.h"
#include "menu/mode_buttons.h"
#include "progress/game_progress.h"

namespace menu {

std::vector<engine::Picture> startPictures(const std::string& language, bool languageListOpens) {
  const std::string alphabet = content::isBuiltIn(language) ? language : "en";
  // A first run opens on the first letter, in colour, with the next two in grey beside it.
  std::vector<engine::Picture> out{{kMenuBackdrop},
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
  // The lamp (its shape is made with the menu, lit or not) and the grown-ups' two buttons.
  out.push_back({mainMenuLamp::kSprite});
  out.push_back({mainMenuConfigurationButton::kSprite, lang});
  out.push_back({art::kParentalButton, lang});
  const std::string pill = languages::languageSpriteName(language);
  out.push_back({pill, content::is_local_lng(language) ? lang : 0});
  if (languageListOpens) {
    for (const std::string& code : progress::storeAlphabets())
      if (code != language) out.push_back({languages::languageSpriteName(code), content::get_lng_numb(code)});
    out.push_back({art::kCurrentLanguageFrameSprite});
  }
  return out;
}

}  // namespace menu
