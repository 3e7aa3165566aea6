/*
 * Waits on one timer, then lowers alpha by 0.1 a frame through a second; starting from 1, the
 * tenth step falls within the tolerance and destroys the hint.
 */
#include "menu/obj_hold1.h"

#include "core/session.h"
#include "engine/game.h"

namespace menu {

namespace {
constexpr double kHintSeconds = 2, kFadeStep = 0.1;
constexpr int kStartFade = 0, kFade = 1;
}  // namespace

void obj_hold1::onCreate() {
  setSprite("spr_hold_hint");
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
  setTimer(kStartFade, game().frames(kHintSeconds));
}

void obj_hold1::onTimer(int index) {
  if (index != kStartFade && index != kFade) return;
  alpha -= kFadeStep;
  if (alpha <= 0.00001)
    destroy();
  else
    setTimer(kFade, 1);
}

}  // namespace menu
