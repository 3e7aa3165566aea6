/*
 * Opens the parental gate in two stages: an accepted press starts the button's squash and blocks
 * the menu's buttons, and the squash's end opens the gate and lifts the block.
 */
#include "parents/gate/obj_parental.h"

#include "art/parents_art.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/gate/obj_captcha.h"
#include "ui/overlays.h"

namespace parents {

void obj_parental::onCreate() {
  setSprite(art::kParentalButton);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
}

void obj_parental::onStep() {
  obj_btn::onStep();
  imageIndex = core::session(game()).languageIndex;
}

void obj_parental::onPressed() {
  auto& g = game();
  // A refused press returns before the base class sees it and leaves isMenuButtonsBlocked as it
  // was.
  if (ui::exitWindowUp(g) || openGate(g) || ui::languageListUp(g) || ui::dimLayerUp(g)) return;
  obj_btn::onPressed();
  core::session(g).isMenuButtonsBlocked = true;
}

void obj_parental::onUser(int index) {
  if (index != input::kButtonAction) return;
  auto& g = game();
  if (openGate(g)) return;
  openParentalGate(g);
  core::session(g).isMenuButtonsBlocked = false;
}

}  // namespace parents
