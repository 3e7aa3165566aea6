/*
 * Draws one carousel card, sized by its distance from the scene's centre, and turns its letter
 * from grey to colour when that letter has just opened. refresh picks the letter set and claims a
 * pending unlock; onEndStep then updates the size and advances the animation frame by frame, and
 * onDraw only reads the result.
 */
#include "menu/carousel/obj_carousel_button.h"

#include <algorithm>
#include <cmath>

#include "art/menu_art.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/carousel/letter_opening.h"
#include "progress/progress_store.h"

namespace menu {

namespace {
constexpr double kUnlockStep = 0.03, kSmallest = 0.03, kTolerance = 0.00001;
constexpr double kBadgeGrowth = 0.09, kBadgeFull = 0.8;
constexpr double kBadgeDx = 0.36 * art::kCardW, kBadgeDy = 0.34 * art::kCardH;
constexpr double kVisibleMargin = 100;
constexpr double kUnlockDelaySeconds = 1;
}  // namespace

void obj_carouselButton::onCreate() {
  setSprite("spr_carousel_card");
  imageSpeed = 0;
  setTimer(kRefreshLater, 1);
  onEndStep();
}

void obj_carouselButton::onTimer(int index) {
  if (index == kRefreshLater) userEvent(kRefresh);
  if (index == kStartUnlock) doFadeOut = true;
}

void obj_carouselButton::onUser(int index) {
  if (index == kRefresh) refresh();
}

void obj_carouselButton::refresh() {
  auto& g = game();
  auto& s = core::session(g);
  isUnlocked = letterOpen(g, realID);
  letterSpr = isUnlocked ? colourLetterSet(g) : greyLetterSet(g);
  // letterToUnlock counts from 1 and realID from 0, so 5 matches realID 4. Resetting it to -1
  // keeps a later refresh from replaying the unlock, and grey replaces the set chosen above until
  // the fade swaps it.
  if (s.letterToUnlock == realID + 1) {
    s.letterToUnlock = -1;
    letterXScale = letterYScale = 1;
    letterSpr = greyLetterSet(g);
    setTimer(kStartUnlock, g.frames(kUnlockDelaySeconds));
    if (progress::gameProgress(g).getBool("sound")) holdPickGridBubbles(g);
  }
}

void obj_carouselButton::onEndStep() {
  auto& g = game();
  const double centre = g.sceneWidth() / 2.0;
  // The scale falls linearly: a card at a quarter of the scene's width is halfway between the two
  // limits, and min holds cards beyond the edges at minSprScale.
  const double s = maxSprScale - (maxSprScale - minSprScale) * std::min(1.0, std::abs(x - centre) / centre);
  xscale = yscale = s;
  visible = x >= -kVisibleMargin && x <= g.sceneWidth() + kVisibleMargin;
  stepUnlock();
  if (showPlay && isUnlocked && playScale < kBadgeFull) playScale += kBadgeGrowth;
}

void obj_carouselButton::stepUnlock() {
  const double s = cardScale();
  if (doFadeOut) {
    // The limit applies to the drawn size, card scale included. At card scale 1 a letter at 0.04
    // still steps to 0.01, and the next run swaps the set; the tolerance absorbs rounding from
    // repeated subtraction.
    if (s * letterXScale > kSmallest + kTolerance) {
      letterXScale -= kUnlockStep, letterYScale -= kUnlockStep;
    } else {
      doFadeOut = false;
      doFadeIn = true;
      letterSpr = colourLetterSet(game());
    }
  } else if (doFadeIn) {
    if (s * letterXScale < s - kTolerance) {
      letterXScale += kUnlockStep, letterYScale += kUnlockStep;
    } else {
      doFadeIn = false;
      letterXScale = letterYScale = 1;
    }
  }
}

void obj_carouselButton::onDraw() {
  auto& d = game().draw();
  const double s = cardScale();
  drawSelf();
  if (const engine::Sprite* letter = letterSpr.empty() ? nullptr : game().sprites().find(letterSpr)) {
    // The tile stands on its bottom edge at the drop point, whatever its own origin.
    const double ls = s * letterYScale, ground = y + art::kCarouselLetterDrop * s;
    // With height 100, yorigin 40 and ls 0.5, the origin lands 30 units above the ground.
    d.sprite(letter, letterID, x, ground - (letter->height() - letter->yorigin) * ls, s * letterXScale, ls, 0, blend,
             alpha);
  }
  // Dividing by maxSprScale makes the badge exactly playScale on a card at full size and smaller
  // in proportion elsewhere.
  if (showPlay && isUnlocked && playScale > 0)
    if (const engine::Sprite* badge = game().sprites().find("spr_new_buttonPlay"))
      d.sprite(badge, 0, x + kBadgeDx * s, y + kBadgeDy * s, playScale * s / maxSprScale, playScale * s / maxSprScale);
}

}  // namespace menu
