#include "menu/start_pictures.h"

#include "art/menu_art.h"
#include "art/parents_art.h"
#include "languages/list/language_label.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/main_menu_backdrop.h"
#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_lamp.h"
#include "menu/mode_buttons.h"
#include "progress/game_progress.h"

namespace menu {

std::vector<engine::Picture> startPictures(const core::LanguageRecords& records, const std::string& language,
                                           bool languageListOpens) {
  const core::LanguageRecord* record = records.find(language);
  const std::string alphabet = record ? language : "en";
  // A first run opens on the first letter, in colour, with the next two in grey beside it.
  std::vector<engine::Picture> out{{kMenuBackdrop},
                                {art::kCarouselBand},
                                {colourStripSet(alphabet), 0},
                                {greyStripSet(alphabet), 1},
                                {colourLetterSet(alphabet), 0},
                                {greyLetterSet(alphabet), 1},
                                {greyLetterSet(alphabet), 2}};
  const int lang = record ? record->frame : 0;
  for (const char* mode : {mainMenuLearnAndTrace::kSprite, mainMenuLearn::kSprite, mainMenuPlay::kSprite,
                           mainMenuGuess::kSprite})
    out.push_back({mode, lang});
  // The lamp (its shape is made with the menu, lit or not) and the grown-ups' two buttons.
  out.push_back({mainMenuLamp::kSprite});
  out.push_back({mainMenuConfigurationButton::kSprite, lang});
  out.push_back({art::kParentalButton, lang});
  out.push_back({languages::languageSpriteName(records, language), record ? lang : 0});
  if (languageListOpens) {
    for (const core::LanguageRecord& r : records.all())
      if (r.code != language) out.push_back({languages::languageSpriteName(records, r.code), r.frame});
    out.push_back({art::kCurrentLanguageFrameSprite});
  }
  return out;
}

}  // namespace menu
