/*
 * Passes each finished squash on to the open exitWindow, which does the leaving or closing itself;
 * without a window the action does nothing.
 */
#include "menu/windows/exit_window_buttons.h"

#include "core/session.h"
#include "engine/game.h"
#include "menu/windows/exit_window.h"

namespace menu {

namespace {
constexpr int kStayDelay = 5;
}

void exit_btn::onCreate() {
  setSprite("spr_exit_btn");
  imageSpeed = 0;
  imageIndex = exitWindowFrame(game(), core::session(game()).language);
}

void exit_btn::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* window = game().first<exitWindow>()) window->leave();
}

void exit_window_no::onCreate() {
  setSprite("spr_exit_window_no");
  imageSpeed = 0;
  imageIndex = exitWindowNoFrame(game(), core::session(game()).language);
}

// Call it after onCreate, which sets the word picture. The index goes back to 0 because the
// language's frame belongs to that other sprite.
void exit_window_no::showCross() {
  setSprite("spr_cross");
  imageIndex = 0;
}

void exit_window_no::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* window = game().first<exitWindow>()) window->close(kStayDelay);
}

}  // namespace menu
