/*
 * Tells what covers the screen by looking for live entities, with the parental gate asked through
 * its hook.
 */
#include "menu/overlays.h"

#include "languages/lang_markers.h"
#include "languages/list/obj_english.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/rating_window.h"

namespace menu {

bool exitWindowUp(engine::Game& game) { return game.exists<exitWindow>(); }
bool ratingWindowUp(engine::Game& game) { return game.exists<ratingWindow>(); }
bool dimLayerUp(engine::Game& game) { return game.exists<exitWindowBackground>(); }
// One entry, obj_english, stands for the whole list.
bool languageListUp(engine::Game& game) { return game.exists<languages::obj_english>(); }
bool parentalGateUp(engine::Game& game) {
  auto& hook = overlayHooks(game).parentalGateUp;
  // Calling an empty std::function throws, so an unregistered gate counts as not up.
  return hook && hook(game);
}
bool langChosen(engine::Game& game) { return languages::langChosen(game); }

}  // namespace menu
