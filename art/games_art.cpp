#include "art/games_art.h"

#include <cmath>

#include "art/catalogue.h"
#include "art/learn_paint.h"
#include "art/menu_paint.h"

namespace art {

namespace {

namespace st = art::style;
using learn_paint::mix;
using learn_paint::withAlpha;
using platform::Rgba;

constexpr Rgba kWood{196, 128, 72, 255};
constexpr Rgba kWoodDark{150, 92, 52, 255};
constexpr Rgba kCupboardBack{255, 236, 200, 255};

// A round button with an arrow pointing left (-1) or right (+1).
std::unique_ptr<engine::Sprite> stepButton(const std::string& name, int direction) {
  constexpr int kS = 120;
  Canvas c(kS, kS);
  const double cx = kS / 2.0, cy = kS / 2.0, r = 52;
  c.circle(cx, cy + st::kShadowOffset, r, st::kShadow);
  c.circle(cx, cy, r, st::kInk);
  c.circle(cx, cy, r - st::kOutline, st::kOrange);
  c.circle(cx, cy - 7, r - st::kOutline - 7, mix(st::kOrange, st::kWhite, 0.22));
  const double d = direction;
  double arrow[14] = {cx - 22 * d, cy - 10, cx + 2 * d,  cy - 10, cx + 2 * d,  cy - 26, cx + 28 * d,
                      cy,          cx + 2 * d, cy + 26, cx + 2 * d, cy + 10, cx - 22 * d, cy + 10};
  double rim[14];
  for (int k = 0; k < 7; ++k) rim[2 * k] = arrow[2 * k], rim[2 * k + 1] = arrow[2 * k + 1] + 4;
  c.polygon(rim, 7, withAlpha(st::kInk, 110));
  c.polygon(arrow, 7, st::kWhite);
  c.circle(cx - 26, cy - 28, 8, withAlpha(st::kWhite, 150));
  return learn_paint::centredSprite(name, {c.take()});
}

// One sliding panel of the cupboard, from x to x + w.
void panel(Canvas& c, double x, double top, double w, double h) {
  if (w < 2) return;
  c.roundRect(x, top, w, h, 10, st::kInk);
  c.roundRect(x + 4, top + 4, w - 8, h - 8, 8, kWood);
  // Planks, and a lighter band lit from above.
  for (double py = top + 40; py < top + h - 20; py += 44) c.line(x + 10, py, x + w - 10, py, 3, kWoodDark);
  c.roundRect(x + 8, top + 8, w - 16, 14, 7, mix(kWood, st::kWhite, 0.25));
}

// A cupboard whose two panels slide apart: frame 0 closed, frame 5 open, the panels folded at the sides.
std::unique_ptr<engine::Sprite> door(const std::string& name) {
  constexpr int kRim = 18;
  constexpr int kW = kGuessDoorW + 2 * kRim, kH = kGuessDoorH + 2 * kRim;
  constexpr double kStub = 26;  // a panel's width when fully open
  std::vector<platform::Image> frames;
  for (int f = 0; f < kGuessDoorFrames; ++f) {
    Canvas c(kW, kH);
    // The frame, then the back wall seen where the panels have gone.
    c.roundRect(0, st::kShadowOffset, kW, kH, 22, st::kShadow);
    c.roundRect(0, 0, kW, kH, 22, st::kInk);
    c.roundRect(5, 5, kW - 10, kH - 10, 18, kWoodDark);
    c.roundRect(kRim, kRim, kGuessDoorW, kGuessDoorH, 12, kCupboardBack);
    c.roundRect(kRim, kRim, kGuessDoorW, 16, 8, mix(kCupboardBack, kWoodDark, 0.25));  // the shelf's shade
    const double open = f / double(kGuessDoorFrames - 1);
    const double w = (kGuessDoorW / 2.0) * (1 - open) + kStub * open;
    panel(c, kRim, kRim, w, kGuessDoorH);
    panel(c, kRim + kGuessDoorW - w, kRim, w, kGuessDoorH);
    if (f == 0) {  // two knobs meet in the middle
      for (double kx : {kW / 2.0 - 24, kW / 2.0 + 24}) {
        c.circle(kx, kH / 2.0, 13, st::kInk);
        c.circle(kx, kH / 2.0, 9, st::kSun);
      }
    }
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// A green disc with a white tick.
std::unique_ptr<engine::Sprite> checkMark(const std::string& name) {
  constexpr int kS = 84;
  const double r = 36, cx = kS / 2.0, cy = kS / 2.0;
  Canvas c(kS, kS);
  c.circle(cx, cy + 3, r, st::kShadow);
  c.circle(cx, cy, r, st::kInk);
  c.circle(cx, cy, r - st::kOutline + 1, st::kGreen);
  c.line(cx - 17, cy + 1, cx - 5, cy + 14, 9, st::kWhite);
  c.line(cx - 5, cy + 14, cx + 18, cy - 13, 9, st::kWhite);
  return learn_paint::centredSprite(name, {c.take()});
}

std::unique_ptr<engine::Sprite> crossMark(const std::string& name) {
  constexpr int kS = 84;
  Canvas c(kS, kS);
  paint::crossMark(c, kS / 2.0, kS / 2.0, 36);
  return learn_paint::centredSprite(name, {c.take()});
}

std::unique_ptr<engine::Sprite> generate(engine::Game&, const std::string& name) {
  if (name == kReviewNextButton) return stepButton(name, +1);
  if (name == kReviewPrevButton) return stepButton(name, -1);
  if (name == kGuessDoor) return door(name);
  if (name == kCheckMark) return checkMark(name);
  if (name == kCrossMark) return crossMark(name);
  return nullptr;
}

}  // namespace

void addGamesArt(engine::Game& game) { game.service<Catalogue>().addGenerator(generate); }

}  // namespace art
