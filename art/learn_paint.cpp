/*
 * Paints candies, stars, buttons and arrows straight onto a canvas the caller owns, and turns
 * finished frames into a sprite. Nothing is kept between calls. Shapes are layered from back to
 * front, so the order of the drawing calls decides what stays visible: outlines are larger shapes
 * that a smaller one then covers.
 */
#include "art/learn_paint.h"

#include <algorithm>
#include <cmath>

namespace art::learn_paint {

namespace st = art::style;

// Blends alpha as well as colour. Keep t within 0..1, or a channel can leave the byte range; 100
// to 200 at t 0.25 gives 125.
Rgba mix(Rgba a, Rgba b, double t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

void candy(Canvas& c, double cx, double cy, double r, Rgba body, Rgba stripe, Rgba outline) {
  // At least 2, so that small candies keep a visible outline: r 8.5 gives 2, r 95 gives 11.4.
  const double o = std::max(2.0, r * 0.12);  // outline width
  for (int side : {-1, 1}) {
    // The twisted wrapper: a fan from the middle out to the side, with a pinched neck.
    const double neck = cx + side * r * 0.95, tip = cx + side * r * 1.9;
    double outer[8] = {neck, cy - r * 0.22, tip, cy - r * 0.8, tip, cy + r * 0.8, neck, cy + r * 0.22};
    double inner[8] = {neck,           cy - r * 0.22 + o * 0.5, tip - side * o, cy - r * 0.8 + o * 1.2,
                       tip - side * o, cy + r * 0.8 - o * 1.2,  neck,           cy + r * 0.22 - o * 0.5};
    c.polygon(outer, 4, outline);
    c.polygon(inner, 4, mix(stripe, st::kWhite, 0.25));
    c.line(neck + side * r * 0.35, cy - r * 0.3, tip - side * o * 1.5, cy - r * 0.55, o * 0.6,
           withAlpha(st::kWhite, 160));
  }
  c.circle(cx, cy, r + o, outline);
  c.circle(cx, cy, r, body);
  // Diagonal stripes clipped to the round middle by drawing them as short chords.
  for (int k = -2; k <= 2; ++k) {
    const double off = k * r * 0.55;
    const double half = std::sqrt(std::max(0.0, r * r * 0.78 - off * off * 0.5));
    const double ux = std::cos(M_PI / 4), uy = std::sin(M_PI / 4);
    // (-uy, ux) is at right angles to the stripe's direction, so off moves a stripe sideways and
    // all five stay parallel.
    const double px = cx - uy * off, py = cy + ux * off;
    c.line(px - ux * half * 0.8, py - uy * half * 0.8, px + ux * half * 0.8, py + uy * half * 0.8, r * 0.2, stripe);
  }
  // The shine borrows the stripe's alpha, so a ghost candy with a transparent stripe gets no
  // shine.
  c.circle(cx - r * 0.38, cy - r * 0.4, r * 0.22, withAlpha(st::kWhite, stripe.a));
}

void star(Canvas& c, double cx, double cy, double outer, double inner, Rgba color) {
  double pts[20];
  for (int k = 0; k < 10; ++k) {
    // Starts straight up, since y grows downwards, and steps 36 degrees, alternating outer tips
    // and inner notches.
    const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? inner : outer;
    pts[2 * k] = cx + std::cos(a) * rr, pts[2 * k + 1] = cy + std::sin(a) * rr;
  }
  c.polygon(pts, 10, color);
}

std::unique_ptr<engine::Sprite> centredSprite(const std::string& name, std::vector<platform::Image> frames) {
  if (frames.empty()) return nullptr;
  // Read before the frames are moved away. The first frame sets the origin for all of them.
  const double ox = frames[0].w / 2.0, oy = frames[0].h / 2.0;
  auto s = engine::Sprite::fromImages(name, std::move(frames), ox, oy);
  s->fitBoundingBoxToAlpha();
  return s;
}

void roundButton(Canvas& c, double cx, double cy, double r, double lift, Rgba face) {
  c.circle(cx, cy + style::kShadowOffset, r, style::kShadow);
  c.circle(cx, cy, r, style::kInk);
  c.circle(cx, cy, r - style::kOutline, face);
  // Raised by lift and smaller by lift, so its top edge meets the face's top and the darker face
  // shows as a crescent below. r must exceed kOutline + lift.
  c.circle(cx, cy - lift, r - style::kOutline - lift, mix(face, style::kWhite, 0.22));
}

void raisedArrow(Canvas& c, const double (&arrow)[14]) {
  double rim[14];
  for (int k = 0; k < 7; ++k) rim[2 * k] = arrow[2 * k], rim[2 * k + 1] = arrow[2 * k + 1] + 4;
  c.polygon(rim, 7, withAlpha(style::kInk, 110));
  c.polygon(arrow, 7, style::kWhite);
}

}  // namespace art::learn_paint
