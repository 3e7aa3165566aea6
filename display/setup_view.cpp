/*
 * Applies fitReference's camera to view 0, or logs the window size and leaves the views alone when
 * there is no fit.
 */
#include "display/setup_view.h"

#include "display/screen_fit.h"

namespace display {

void setup_view(engine::Game& game) {
  const int w = game.displayWidth(), h = game.displayHeight();
  const auto fit = fitReference(w, h);
  if (!fit) {
    game.log().line("Did'ko! window_w=" + std::to_string(w) + " window_h=" + std::to_string(h));
    return;
  }
  engine::View& v = game.views()[0];
  v.visible = true;
  v.x = fit->viewX, v.y = fit->viewY, v.w = fit->viewW, v.h = fit->viewH;
  v.portX = 0, v.portY = 0, v.portW = fit->portW, v.portH = fit->portH;
  // The clamp can make the port differ from the window: 2000 x 500 gives a surface of 1252 x 500.
  if (game.platform().renderer) game.renderer().resizeSurface(fit->portW, fit->portH);
}

}  // namespace display
