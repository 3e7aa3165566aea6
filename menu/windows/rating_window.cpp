/*
 * Shows the rating question and takes it down in two steps. close() starts kClose, which removes
 * the dim layers and buttons, and kRemove destroys the window three frames later. With the back
 * key's close(2) that makes five frames in all.
 */
#include "menu/windows/rating_window.h"

#include "analytics/send_event.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/rating_window_buttons.h"

namespace menu {

namespace {
constexpr double kButtonInset = 170, kButtonRise = 70;
constexpr double kCrossFromRight = 50, kCrossFromTop = 30;
constexpr int kRemoveDelay = 3;

void removeLayersAndButtons(engine::Game& g) {
  g.each<exitWindowBackground>([](exitWindowBackground& e) { e.destroy(); });
  g.each<ratingWindowYes>([](ratingWindowYes& e) { e.destroy(); });
  g.each<ratingWindowNo>([](ratingWindowNo& e) { e.destroy(); });
  g.each<ratingWindowNever>([](ratingWindowNever& e) { e.destroy(); });
}
}  // namespace

void ratingWindow::onCreate() {
  auto& g = game();
  setSprite("spr_rating_window");
  imageSpeed = 0;
  // Uses languageIndex directly, so the sprite's frames must keep the order of that index.
  imageIndex = core::session(g).languageIndex;
  analytics::send_event(g, "start_session", "rate_app", "enter");
  addDimLayer(g);
  // Needs the sprite set first. In a box from x 100 to 700, yes stands at 270, no at 530 and the
  // cross at 650.
  const Box b = bounds();
  g.create<ratingWindowNo>(b.right - kButtonInset, b.bottom - kButtonRise, depth() - 1);
  g.create<ratingWindowYes>(b.left + kButtonInset, b.bottom - kButtonRise, depth() - 1);
  g.create<ratingWindowNever>(b.right - kCrossFromRight, b.top + kCrossFromTop, depth() - 1);
}

void ratingWindow::onTimer(int index) {
  auto& g = game();
  if (index == kClose) {
    removeLayersAndButtons(g);
    setTimer(kRemove, kRemoveDelay);
  } else if (index == kRemove) {
    // Sweeps once more, for a layer added since kClose.
    g.each<exitWindowBackground>([](exitWindowBackground& e) { e.destroy(); });
    destroy();
  }
}

}  // namespace menu
