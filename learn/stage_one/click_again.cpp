/*
 * Lowers the hint's alpha by 0.022 each step and destroys it at zero; from 1 that takes 46 steps.
 */
#include "learn/stage_one/click_again.h"

#include "art/learn_art.h"
#include "engine/game.h"

namespace learn {

void ClickAgain::onCreate() {
  setSprite(art::kClickAgain);
  imageSpeed = 0;
}

void ClickAgain::onStep() {
  alpha -= kFadeStep;
  if (alpha <= 0) {
    alpha = 0;
    destroy();
  }
}

}  // namespace learn
