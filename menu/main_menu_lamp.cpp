/*
 * Toggles a light on each press and draws the sprite only while it is on.
 */
#include "menu/main_menu_lamp.h"

#include <cmath>

#include "audio/sound_playback.h"

namespace menu {

void mainMenuLamp::onCreate() { setSprite(kSprite); }

void mainMenuLamp::onPressed() {
  lit_ = !lit_;
  audio::playClick(game());
}

bool mainMenuLamp::mtHit(double px, double py) const {
  constexpr double kReach = 48;
  // A circle of radius 48 around a point 10 above the origin.
  return std::hypot(px - x, py - (y - 10)) <= kReach;
}

void mainMenuLamp::onDraw() {
  if (lit_) drawSelf();
}

}  // namespace menu
