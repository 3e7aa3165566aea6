#include "menu/games_help_tip.h"

#include "core/session.h"
#include "engine/game.h"
#include "menu/exit_window_background.h"

namespace menu {

int helpTipFrame(const std::string& code) {
  if (code == "es") return 1;
  if (code == "ru") return 2;
  return 0;
}

void GamesHelpTip::onCreate() {
  // A scene may have a tip of its own, "spr_games_help_tip_" + its name; the others share one.
  const std::string own = "spr_games_help_tip_" + game().sceneName();
  setSprite(game().sprites().has(own) ? own : std::string("spr_games_help_tip"));
  imageSpeed = 0;
  imageIndex = helpTipFrame(core::session(game()).language);
  createDimLayer(game());
}

}  // namespace menu
