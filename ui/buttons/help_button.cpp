/*
 * Opens a scene's help through a timer: release starts it, and its event creates the tip at the
 * scene's centre.
 */
#include "ui/buttons/help_button.h"

#include "engine/game.h"
#include "ui/buttons/games_help_tip.h"

namespace ui {

void HelpButton::onCreate() { setSprite("spr_help_button"); }

void HelpButton::onTimer(int index) {
  auto& g = game();
  if (index != kOpenTip || g.sceneName() == "room_trace_pick_letter") return;
  g.create<GamesHelpTip>(g.sceneWidth() / 2.0, g.sceneHeight() / 2.0, GamesHelpTip::kDepth);
}

}  // namespace ui
