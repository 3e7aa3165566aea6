/*
 * Takes the language list down, either through a timer on its entries or by destroying them on the
 * spot.
 */
#include "languages/list/lang_list_closing.h"

#include "core/session.h"
#include "languages/list/obj_btn_get_list.h"
#include "languages/list/obj_english.h"
#include "ui/overlays.h"

namespace languages {

// Only the timers are set; obj_english destroys itself when kClose fires. The dim layer and the
// menu block stay untouched.
void closeLanguageList(engine::Game& game, int frames) {
  game.each<obj_english>([frames](obj_english& e) { e.setTimer(obj_english::kClose, frames); });
}

void removeLanguageList(engine::Game& game, bool forgetList, bool removeDimLayer) {
  if (forgetList) game.each<obj_btn_get_list>([](obj_btn_get_list& l) { l.destroy(); });
  game.each<obj_english>([](obj_english& e) { e.destroy(); });
  if (removeDimLayer) ui::removeDimLayers(game);
  core::session(game).isMenuButtonsBlocked = false;
}

void refreshMenuPictures(engine::Game& game) { ui::refreshMenuButtons(game); }

}  // namespace languages
