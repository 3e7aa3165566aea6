/*
 * Builds the age gate's sprites from layered rounded rectangles, each later shape covering part of
 * the earlier ones. addAgeGateArt hands ageGatePictures to the Catalogue, and that function picks
 * a painter by sprite name, or returns null for a name it does not know. Each painter fills its
 * own Canvas.
 */
#include "art/age_gate_art.h"

#include "art/catalogue.h"
#include "art/menu_paint.h"

namespace art {

namespace {

namespace st = art::style;
using platform::Rgba;

constexpr Rgba kGateBlue{70, 179, 243, 255};
constexpr Rgba kFieldGrey{230, 236, 242, 255};

std::unique_ptr<engine::Sprite> field(const std::string& name) {
  constexpr int kW = 176, kH = 90;  // between the lines drawn 50 units above and below it
  Canvas c(kW, kH);
  c.roundRect(0, 0, kW, kH, 20, kGateBlue);
  c.roundRect(6, 6, kW - 12, kH - 12, 15, kFieldGrey);
  return paint::sprite(name, {c.take()}, kW / 2.0, kH / 2.0);
}

std::unique_ptr<engine::Sprite> listWindow(const std::string& name) {
  constexpr int kW = kAgeListW, kH = kAgeListH, kBand = 90;
  Canvas c(kW, kH);
  c.roundRect(0, 4, kW, kH - 4, 26, st::kShadow);
  c.roundRect(0, 0, kW, kH - 6, 26, st::kWhite);
  // The blue runs 26 past the band so that its rounded lower corners fall between 90 and 116,
  // where the square white strip hides them and leaves a straight edge.
  c.roundRect(0, 0, kW, kBand + 26, 26, kGateBlue);
  c.roundRect(0, kBand, kW, 26, 0, st::kWhite);
  return paint::sprite(name, {c.take()}, kW / 2.0, kH / 2.0 - 4);
}

std::unique_ptr<engine::Sprite> plainButton(const std::string& name, int w, int h, Rgba edge, Rgba body) {
  Canvas c(w, h);
  // roundRect trims these radii to half the shape's height: at h 72 the shadow is 69 high and gets
  // 34.5, a half circle at each end.
  c.roundRect(0, 3, w, h - 3, h / 2.0, st::kShadow);
  c.roundRect(0, 0, w, h - 3, h / 2.0, edge);
  c.roundRect(3, 3, w - 6, h - 9, h / 2.0 - 3, body);
  return paint::sprite(name, {c.take()}, w / 2.0, h / 2.0);
}

std::unique_ptr<engine::Sprite> ageGatePictures(engine::Game&, const std::string& name) {
  if (name == kAgeField) return field(name);
  if (name == kAgeListWindow) return listWindow(name);
  if (name == kAgeConfirm) return plainButton(name, 300, 72, kGateBlue, st::kWhite);
  if (name == kAgeListButton) return plainButton(name, 150, 60, kFieldGrey, st::kWhite);
  return nullptr;
}

}  // namespace

void addAgeGateArt(engine::Game& game) { game.service<Catalogue>().addGenerator(ageGatePictures); }

}  // namespace art
