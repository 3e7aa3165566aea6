/*
 * Draws one strip tile, takes presses on it and hands them to the carousel, which sets the tile's
 * xscale and yscale to mark the chosen letter. One scale, drawnScale, serves both the drawing and
 * the hit test, so the touch area matches the picture's box.
 */
#include "menu/carousel/obj_carousel_scroll_button.h"

#include "art/menu_art.h"
#include "engine/game.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/carousel/obj_menu_carousel.h"

namespace menu {

namespace {
constexpr int kRefreshLater = 0;
constexpr double kRestScale = 0.15;
}  // namespace

void obj_carouselScrollButton::onCreate() {
  xscale = yscale = kRestScale;
  setSprite(greyStripSet(game()));
  imageSpeed = 0;
  imageIndex = realID;
  // Until this timer fires isUnlocked is still false, so the carousel counts the letter as locked.
  setTimer(kRefreshLater, 1);
}

void obj_carouselScrollButton::onTimer(int index) {
  if (index == kRefreshLater) userEvent(kRefresh);
}

void obj_carouselScrollButton::onUser(int index) {
  if (index != kRefresh) return;
  isUnlocked = letterOpen(game(), realID);
  setSprite(isUnlocked ? colourStripSet(game()) : greyStripSet(game()));
  imageIndex = realID;
}

// The sheet's own width cancels out: a tile twice the reference width is drawn at half of xscale
// and covers the same space.
double obj_carouselScrollButton::drawnScale() const {
  if (!sprite || sprite->width() <= 0) return xscale;
  return xscale * art::kStripLetterReferenceW / sprite->width();
}

void obj_carouselScrollButton::onDraw() {
  if (sprite) game().draw().sprite(sprite, realID, x, y, drawnScale(), drawnScale(), 0, blend, alpha);
}

bool obj_carouselScrollButton::mtHit(double px, double py) const {
  if (!sprite) return false;
  const double s = drawnScale();
  return px >= x - sprite->xorigin * s && px < x + (sprite->width() - sprite->xorigin) * s &&
         py >= y - sprite->yorigin * s && py < y + (sprite->height() - sprite->yorigin) * s;
}

void obj_carouselScrollButton::onPressed() {
  if (carousel && game().isAlive(carousel)) carousel->stripPressed(realID);
}

}  // namespace menu
