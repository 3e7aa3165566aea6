// The carousel's pictures: the band of the letter strip, the card the letter tile stands on and the
// play badge. The letter tiles themselves come with the letter art.
#include <cmath>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"

namespace art::parts {

namespace {

using platform::Rgba;
namespace st = art::style;

// The card is the place the letter tile stands: a soft shadow where the tile's bottom edge rests
// (145 units below the card's middle at full size), in a box that the taps measure against.
std::unique_ptr<engine::Sprite> card(const std::string& name) {
  Canvas c(kCardW, kCardH);
  const double ground = kCardH / 2.0 + kCarouselLetterDrop;
  c.roundRect(kCardW * 0.12, ground - 8, kCardW * 0.76, 22, 11, paint::withAlpha(st::kShadow, 40));
  c.roundRect(kCardW * 0.2, ground - 4, kCardW * 0.6, 14, 7, st::kShadow);
  return paint::sprite(name, {c.take()}, kCardW / 2.0, kCardH / 2.0);
}

// A picture, not shapes drawn each frame: the software renderer tests every pixel of a triangle's box.
std::unique_ptr<engine::Sprite> band(const std::string& name) {
  constexpr int kW = kCarouselBandW, kH = kCarouselBandH, kInset = 4;
  Canvas c(kW, kH + st::kShadowOffset);
  c.roundRect(0, st::kShadowOffset, kW, kH, 20, st::kShadow);
  c.roundRect(0, 0, kW, kH, 20, st::kInk);
  c.roundRect(kInset, kInset, kW - 2 * kInset, kH - 2 * kInset, 16, paint::withAlpha(st::kPaper, 235));
  return paint::sprite(name, {c.take()}, kW / 2.0, (kH + st::kShadowOffset) / 2.0);
}

std::unique_ptr<engine::Sprite> playBadge(const std::string& name) {
  constexpr int kS = 100;
  Canvas c(kS, kS);
  c.circle(kS / 2.0, kS / 2.0 + 4, 44, st::kShadow);
  c.circle(kS / 2.0, kS / 2.0, 44, st::kInk);
  c.circle(kS / 2.0, kS / 2.0, 38, st::kGreen);
  c.circle(kS / 2.0 - 10, kS / 2.0 - 14, 12, paint::withAlpha(st::kWhite, 70));
  double tri[6] = {kS / 2.0 - 11, kS / 2.0 - 20, kS / 2.0 - 11, kS / 2.0 + 20, kS / 2.0 + 22, kS / 2.0};
  c.polygon(tri, 3, st::kWhite);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

}  // namespace

std::unique_ptr<engine::Sprite> carousel(engine::Game&, const std::string& name) {
  if (name == "spr_carousel_card") return card(name);
  if (name == kCarouselBand) return band(name);
  if (name == "spr_new_buttonPlay") return playBadge(name);
  return nullptr;
}

}  // namespace art::parts
