/*
 * Refits the game's views through fitScene on creation and at the start of a frame whose display
 * size differs from the size last fitted, then paints according to the view being drawn.
 */
#include "display/background.h"

#include "display/screen_fit.h"
#include "engine/game.h"

namespace display {

void fitViewsToDisplay(engine::Game& game) {
  const int dw = game.displayWidth(), dh = game.displayHeight();
  const SceneFit fit = fitScene(game.views(), game.sceneWidth(), game.sceneHeight(), dw, dh);
  game.views() = fit.views;
  // Without a renderer the views are still fitted and logged; only the surface is skipped.
  if (game.platform().renderer) game.renderer().resizeSurface(dw, dh);
  game.log().line(fit.logLine);
}

void background::onCreate() {
  x = game().sceneWidth() / 2.0;
  y = game().sceneHeight() / 2.0;
  fitViewsToDisplay(game());
  fittedW_ = game().displayWidth(), fittedH_ = game().displayHeight();
}

void background::onBeginFrame() {
  // A resized or fullscreened window is fitted at once, not at the next scene.
  auto& g = game();
  if (g.displayWidth() == fittedW_ && g.displayHeight() == fittedH_) return;
  fitViewsToDisplay(g);
  fittedW_ = g.displayWidth(), fittedH_ = g.displayHeight();
}

void background::onDraw() {
  const int view = game().drawingView();
  // These views hold the bars, so the backdrop must not be drawn into them.
  if (view == 1 || view == 2) {
    const auto& v = game().views()[view];
    game().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, barColor);
    return;
  }
  drawBackground();
}

}  // namespace display
