// What lies over a screen and blocks the input below it: the exit and rating windows, the dim layer,
// the language list and the parental gate; and whether a language was ever chosen.
#pragma once
#include <functional>

#include "engine/game.h"

namespace menu {

// Hooks for overlays that other subsystems own; set once from the game's setup.
struct OverlayHooks {
  // Whether the parental gate (obj_captcha) is up; none until the parents' corner registers it.
  std::function<bool(engine::Game&)> parentalGateUp;
  // Opens the parental gate, whose right answer enters the parents' corner.
  std::function<void(engine::Game&)> openParentalGate;
};
inline OverlayHooks& overlayHooks(engine::Game& game) { return game.service<OverlayHooks>(); }

bool exitWindowUp(engine::Game& game);
bool ratingWindowUp(engine::Game& game);
bool dimLayerUp(engine::Game& game);
bool languageListUp(engine::Game& game);
bool parentalGateUp(engine::Game& game);
// The marker "lang.chosen" exists: a language was chosen at least once.
bool langChosen(engine::Game& game);

}  // namespace menu
