#include "menu/games_help_tip.h"

#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "menu/exit_window_background.h"

namespace menu {

int helpTipFrame(const std::string& code, int frames) {
  constexpr int kPortuguese = 3;
  if (code == "es") return 1;
  if (code == "ru") return 2;
  if (code == "pt" && frames > kPortuguese) return kPortuguese;
  return 0;
}

void GamesHelpTip::onCreate() {
  // A scene may have a tip of its own, "spr_games_help_tip_" + its name; the others share one.
  const std::string own = "spr_games_help_tip_" + game().sceneName();
  setSprite(game().sprites().has(own) ? own : std::string("spr_games_help_tip"));
  imageSpeed = 0;
  imageIndex = helpTipFrame(core::session(game()).language, sprite ? sprite->frameCount() : 0);
  createDimLayer(game());
}

}  // namespace menu
