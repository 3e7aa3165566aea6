#include "ui/buttons/games_help_tip.h"

#include "core/language_records.h"
#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "ui/overlays.h"

namespace ui {

namespace {
constexpr int kLastFrameEveryTipHas = 2;  // every tip has the frames of en, es and ru
}  // namespace

int helpTipFrame(engine::Game& game, const std::string& code, int frames) {
  // A tip drawn before a language had its frame shows the first one.
  const core::LanguageRecord* r = core::languageRecord(game, code);
  const int frame = r ? r->frames.helpTip : 0;
  return frame < frames || frame <= kLastFrameEveryTipHas ? frame : 0;
}

void GamesHelpTip::onCreate() {
  // A scene may have a tip of its own, "spr_games_help_tip_" + its name; the others share one.
  const std::string own = "spr_games_help_tip_" + game().sceneName();
  setSprite(game().sprites().has(own) ? own : std::string("spr_games_help_tip"));
  imageSpeed = 0;
  imageIndex = helpTipFrame(game(), core::session(game()).language, sprite ? sprite->frameCount() : 0);
  createDimLayer(game());
}

}  // namespace ui
