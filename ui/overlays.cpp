/*
 * Turns each question or request about an overlay into a call of the matching hook in the game's
 * OverlayHooks. Questions go through ask() and plain requests through run(), and both allow for a
 * hook that is not set. The hook is read afresh at each call, so one set or replaced later takes
 * effect from the next call.
 */
#include "ui/overlays.h"

namespace ui {
namespace {
// The hook is tested first because calling an empty std::function throws.
bool ask(const OverlayHooks::Query& query, engine::Game& game) { return query && query(game); }
void run(const OverlayHooks::Action& action, engine::Game& game) {
  if (action) action(game);
}
}  // namespace

bool exitWindowUp(engine::Game& game) { return ask(overlayHooks(game).exitWindowUp, game); }
bool ratingWindowUp(engine::Game& game) { return ask(overlayHooks(game).ratingWindowUp, game); }
bool dimLayerUp(engine::Game& game) { return ask(overlayHooks(game).dimLayerUp, game); }
bool languageListUp(engine::Game& game) { return ask(overlayHooks(game).languageListUp, game); }
// False can mean that the gate is down or that its hook is not set; the menu buttons'
// inputBlocked() treats both alike.
bool parentalGateUp(engine::Game& game) { return ask(overlayHooks(game).parentalGateUp, game); }
bool langChosen(engine::Game& game) { return ask(overlayHooks(game).langChosen, game); }

void addParentalGateButton(engine::Game& game, double x, double y) {
  // This hook takes a position too, so it does not fit run() and is tested here.
  if (const auto& add = overlayHooks(game).addParentalGateButton) add(game, x, y);
}
void createDimLayer(engine::Game& game) { run(overlayHooks(game).createDimLayer, game); }
void removeDimLayers(engine::Game& game) { run(overlayHooks(game).removeDimLayers, game); }
void refreshMenuButtons(engine::Game& game) { run(overlayHooks(game).refreshMenuButtons, game); }
void refreshCarousel(engine::Game& game) { run(overlayHooks(game).refreshCarousel, game); }
void restartMenuGreeting(engine::Game& game) { run(overlayHooks(game).restartMenuGreeting, game); }
void rebuildCarousel(engine::Game& game) { run(overlayHooks(game).rebuildCarousel, game); }

}  // namespace ui
