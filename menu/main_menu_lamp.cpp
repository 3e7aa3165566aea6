#include "menu/main_menu_lamp.h"

#include "audio/sound_playback.h"

namespace menu {

void mainMenuLamp::onCreate() { setSprite("spr_menu_lamp"); }

void mainMenuLamp::onPressed() {
  lit_ = !lit_;
  audio::playClick(game());
}

void mainMenuLamp::onDraw() {
  if (lit_) drawSelf();
}

}  // namespace menu
