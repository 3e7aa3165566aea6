// What lies over a screen and blocks the input below it: the exit and rating windows, the dim layer,
// the language list and the parental gate; and whether a language was ever chosen. The folders
// that own these overlays answer through OverlayHooks, so that any feature may ask without
// knowing them.
#pragma once
#include <functional>

#include "engine/game.h"

namespace ui {

// Hooks for overlays that other subsystems own, set by each owner when the game is wired
// (app::registerFeatureHooks); a hook not set answers false or does nothing.
struct OverlayHooks {
  using Query = std::function<bool(engine::Game&)>;
  using Action = std::function<void(engine::Game&)>;
  Query exitWindowUp, ratingWindowUp, dimLayerUp;  // the menu's windows
  Query languageListUp, langChosen;                // the language list
  // Whether the parental gate (obj_captcha) is up; none until the parents' corner registers it.
  Query parentalGateUp;
  // Opens the parental gate, whose right answer enters the parents' corner.
  Action openParentalGate;
  // Places the button that opens the parental gate, its top left at x, y.
  std::function<void(engine::Game&, double x, double y)> addParentalGateButton;
  // The dim layer under every window: a new one over the whole view, and all of them removed.
  Action createDimLayer, removeDimLayers;
  // The menu's pictures that depend on the language or the letters' status are drawn again.
  Action refreshMenuButtons, refreshCarousel;
  // After a language choice: the menu's greeting is said again and its carousel built again.
  Action restartMenuGreeting, rebuildCarousel;
};
inline OverlayHooks& overlayHooks(engine::Game& game) { return game.service<OverlayHooks>(); }

bool exitWindowUp(engine::Game& game);
bool ratingWindowUp(engine::Game& game);
bool dimLayerUp(engine::Game& game);
bool languageListUp(engine::Game& game);
bool parentalGateUp(engine::Game& game);
// The marker "lang.chosen" exists: a language was chosen at least once.
bool langChosen(engine::Game& game);

void addParentalGateButton(engine::Game& game, double x, double y);
void createDimLayer(engine::Game& game);
void removeDimLayers(engine::Game& game);
void refreshMenuButtons(engine::Game& game);
void refreshCarousel(engine::Game& game);
void restartMenuGreeting(engine::Game& game);
void rebuildCarousel(engine::Game& game);

}  // namespace ui
