/*
 * Lets the letter follow the finger from press to release, and slides it back if it is dropped on
 * the menu button. The press stores the grab offset and the starting place, onStep moves the
 * letter, and keepInside corrects the result. Press and release also stop and restart the
 * controller's hint timer.
 */
#include "games/play/play_game_pouring.h"

#include "content/alphabet.h"
#include "core/session.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "games/mini_games_state.h"
#include "games/play/play_game_controller.h"
#include "ui/buttons/main_menu_button.h"
#include "ui/obj_hand_drag.h"

namespace games {

namespace {
constexpr int kPouring = 3;  // letter art kind
}

void playGamePouring::onCreate() {
  imageSpeed = 0;
  xscale = yscale = playGameController::kScale;
}

void playGamePouring::setLetter(int v) {
  auto& g = game();
  const auto& code = core::session(g).language;
  const int n = content::getAlphabetSize(game(), code);
  value = v;
  const std::string name = content::getLetter(game(), code, letterNumber(v, n), isUpperCase(v, n), kPouring);
  // Without a picture for the value, the sprite is left as it was.
  if (const auto* picture = name.empty() ? nullptr : g.sprites().find(name)) setSprite(picture);
}

void playGamePouring::onPressed() {
  auto& g = game();
  md = true;
  if (slideLeft_ == 0) pick_x = x, pick_y = y;  // caught while sliding back: it still belongs there
  slideLeft_ = 0;
  // Pressed at 520 with the letter at 535, the offset is 15, so a finger at 600 puts the letter at
  // 615 without a jump.
  md_x = x - mt_mouse_x;
  md_y = y - mt_mouse_y;
  if (auto* controller = g.first<playGameController>()) controller->setTimer(playGameController::kHint, -1);
  ui::removeDragHands(g);
}

void playGamePouring::onGlobalRelease() {
  auto& g = game();
  // The release may belong to a touch elsewhere, so only a letter being dragged can start the
  // slide.
  if (md && overMenuButton()) slideLeft_ = kSlideBackFrames;
  md = false;
  if (auto* controller = g.first<playGameController>())
    controller->setTimer(playGameController::kHint, g.frames(playGameController::kHintFirstSeconds));
}

bool playGamePouring::overMenuButton() const {
  auto* button = game().first<ui::mainMenuButton>();
  if (!button) return false;
  const Box b = button->bounds();
  // It is the letter's position that counts, not its whole box.
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

void playGamePouring::onStep() {
  if (slideLeft_ > 0) {
    // Dividing by the steps left gives equal steps: 100 units away, it moves 100/10, then 90/9,
    // and the last step lands exactly.
    x += (pick_x - x) / slideLeft_;
    y += (pick_y - y) / slideLeft_;
    --slideLeft_;
    return;
  }
  if (!md) return;
  x = mt_mouse_x + md_x;
  y = mt_mouse_y + md_y;
  keepInside();
}

void playGamePouring::keepInside() {
  if (!sprite) return;
  auto& g = game();
  const auto& view = g.views()[0];
  const double w = width(), h = height();
  const double left = x - sprite->xorigin * xscale, top = y - sprite->yorigin * yscale;
  if (left + w >= g.sceneWidth()) x = g.sceneWidth() - w / 2;
  if (left <= 0) x = w / 2;
  // 50 dp, in device pixels at the baseline density, then in scene units.
  const double unitsPerPixel = g.displayHeight() > 0 ? view.h / g.displayHeight() : 1;
  // A view 576 high on a display of 1152 pixels gives 0.5 units per pixel, so the floor lies 25
  // units above the view's bottom.
  const double floor = view.y + view.h - kBottomClearance * unitsPerPixel;
  if (top + h > floor) y = floor - h + sprite->yorigin * yscale;
  // Tested last, so the top edge wins when both limits are crossed.
  if (top <= view.y) y = view.y + sprite->yorigin * yscale;
}

}  // namespace games
