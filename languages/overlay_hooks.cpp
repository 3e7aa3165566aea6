/*
 * Gives the overlay hooks two queries that look at the game when they are called, so each answer
 * follows its state at that moment.
 */
#include "languages/overlay_hooks.h"

#include "languages/lang_markers.h"
#include "languages/list/obj_english.h"
#include "ui/overlays.h"

namespace languages {

void registerLanguageOverlayHooks(engine::Game& game) {
  auto& hooks = ui::overlayHooks(game);
  hooks.languageListUp = [](engine::Game& g) { return g.exists<obj_english>(); };
  hooks.langChosen = [](engine::Game& g) { return langChosen(g); };
}

}  // namespace languages
