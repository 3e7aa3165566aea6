/*
 * Leaves a game scene for the main menu, by tap or back key, silencing audio and saving settings
 * first.
 */
#include "ui/buttons/main_menu_button.h"

#include "analytics/time_helpers.h"
#include "core/helpers.h"
#include "core/session.h"
#include "progress/progress_store.h"
#include "startup/game_controller.h"
#include "ui/overlays.h"

namespace ui {

void mainMenuButton::onCreate() {
  setSprite("spr_menu_button");
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
  track_back_key = true;
}

void mainMenuButton::onSceneStart() { analytics::timestart(game()); }

void mainMenuButton::onBackKey() {
  auto& g = game();
  // An open window, gate or dim layer keeps the back key from leaving the scene beneath it.
  if (exitWindowUp(g) || parentalGateUp(g) || dimLayerUp(g)) return;
  // A running shrink or grow is not restarted by a second press.
  if (timer[kShrink] <= 0 && timer[kGrow] <= 0) setTimer(kShrink, 1);
}

void mainMenuButton::action() {
  auto& g = game();
  g.audio().stopAll();
  progress::saveSettings(g);
  if (auto* controller = startup::controller(g))
    controller->onTimer(startup::gameController::kToMainMenu);
  else
    core::room_goter(g, "newMainMenu");
}

}  // namespace ui
