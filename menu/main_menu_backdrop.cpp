/*
 * Draws the menu picture and then a hanging lamp over it, built up in order from cord, bulb and
 * shade.
 */
#include "menu/main_menu_backdrop.h"

#include "art/style.h"
#include "engine/game.h"

namespace menu {

namespace st = art::style;

void mainMenuBackdrop::onCreate() {
  display::background::onCreate();
  setSprite(kMenuBackdrop);
}

void mainMenuBackdrop::drawBackground() {
  auto& d = game().draw();
  const auto& v = game().views()[0];
  // Only a view taller than the picture needs the fill, which goes down first so the picture
  // covers it.
  if (sprite && v.h > height()) d.rect(v.x, v.y, v.x + v.w, v.y + v.h, {120, 196, 250, 255});
  drawSelf();
  // The lamp: cord from the top of the view, a shade, and the dark bulb under it.
  d.line(kLampX, v.y, kLampX, kLampY - 30, 4, st::kInk);
  d.circle(kLampX, kLampY + 6, 14, {220, 220, 210, 255});
  d.ring(kLampX, kLampY + 6, 14, 3, st::kInk);
  // The shade's corners, pushed outwards by grow: the lower left one is at (48, 152) for 0 and at
  // (43, 155) for 5. Drawing 5 in ink and then 0 in red leaves an outline.
  auto trapezoid = [](double grow) {
    auto at = [](double px, double py) {
      platform::Vertex v;
      v.x = static_cast<float>(px), v.y = static_cast<float>(py);
      return v;
    };
    return std::vector<platform::Vertex>{
        at(kLampX - 40 - grow, kLampY + 2 + grow * 0.6), at(kLampX - 16 - grow * 0.6, kLampY - 32 - grow * 0.6),
        at(kLampX + 16 + grow * 0.6, kLampY - 32 - grow * 0.6), at(kLampX + 40 + grow, kLampY + 2 + grow * 0.6)};
  };
  d.polygon(trapezoid(5), st::kInk);
  d.polygon(trapezoid(0), st::kRed);
}

}  // namespace menu
