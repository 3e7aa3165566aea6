/*
 * Builds the link's picture on creation, places it from the view's corner and the picture's width,
 * and guards presses with held, which stays set until the global release.
 */
#include "agegate/obj_age_input_link.h"

#include <cmath>

#include "analytics/send_event.h"
#include "engine/game.h"
#include "engine/sprite.h"
#include "ui/publisher_links.h"

namespace agegate {

namespace {
constexpr platform::Rgba kLinkBlue{110, 199, 255, 255};
}

void obj_age_input_link::onCreate() {
  auto& g = game();
  label_.make(g, "link_init", currentAgeTexts(g).link, 20, 22, 300);
  const auto& v = g.views()[0];
  // x is the middle of the text, as mtHit measures from it: a width of 100 gives v.x + 70, leaving
  // the left edge at v.x + 20.
  x = v.x + kInset + label_.width() / 2;
  y = v.y + kInset;
}

void obj_age_input_link::onDestroy() { label_.release(game()); }

bool obj_age_input_link::mtHit(double px, double py) const {
  const double halfW = label_.width() / 2, halfH = label_.sprite ? label_.sprite->height() / 2.0 : 0;
  return std::abs(px - x) <= halfW && std::abs(py - y) <= halfH + 6;
}

void obj_age_input_link::onPressed() {
  if (held) return;
  held = true;
  analytics::send_event(game(), "ads_counter", "age_gate", "policy_link");
  game().os().openUrl(game().service<ui::PublisherLinks>().privacyPage);
}

void obj_age_input_link::onDraw() { label_.draw(game(), x, y, kLinkBlue); }

}  // namespace agegate
