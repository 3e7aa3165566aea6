/*
 * Paints the pictograms that the settings cards show beside their labels. Each painter works from
 * a centre point and a scale s, with offsets given for s = 1, so an icon grows evenly and the
 * caller picks the place. Shapes are laid back to front, so a later call covers an earlier one,
 * and the order of the calls is part of the drawing. Nothing is kept between calls but the pixels
 * on the canvas.
 */
#include "art/parents_icons.h"

#include <cmath>

#include "art/menu_paint.h"

namespace art::icons {

namespace st = art::style;
using platform::Rgba;

void speaker(Canvas& c, double cx, double cy, double s, bool on) {
  const double body[8] = {cx - 22 * s, cy - 9 * s, cx - 10 * s, cy - 9 * s, cx - 10 * s, cy + 9 * s, cx - 22 * s, cy + 9 * s};
  const double cone[8] = {cx - 12 * s, cy - 9 * s, cx + 4 * s, cy - 22 * s, cx + 4 * s, cy + 22 * s, cx - 12 * s, cy + 9 * s};
  c.polygon(body, 4, st::kInk);
  c.polygon(cone, 4, st::kInk);
  if (on) {
    for (int k = 1; k <= 2; ++k) {
      // The two waves have radii of 17 and 26 units, each built from short chords spanning about
      // 0.8 radians either side of the axis.
      const double r = (8 + 9 * k) * s;
      for (double a = -0.8; a < 0.8; a += 0.1)
        c.line(cx + 6 * s + r * std::cos(a), cy + r * std::sin(a), cx + 6 * s + r * std::cos(a + 0.1),
               cy + r * std::sin(a + 0.1), 4 * s, st::kInk);
    }
  } else {
    c.line(cx + 10 * s, cy - 12 * s, cx + 28 * s, cy + 12 * s, 5 * s, st::kRed);
    c.line(cx + 10 * s, cy + 12 * s, cx + 28 * s, cy - 12 * s, 5 * s, st::kRed);
  }
}

void vibratingPhone(Canvas& c, double cx, double cy, double s, bool on) {
  c.roundRect(cx - 12 * s, cy - 22 * s, 24 * s, 44 * s, 6 * s, st::kInk);
  c.roundRect(cx - 8 * s, cy - 17 * s, 16 * s, 30 * s, 2 * s, st::kSky);
  c.circle(cx, cy + 17 * s, 2 * s, st::kWhite);
  const Rgba wave = on ? st::kInk : st::kGrey;
  for (int side : {-1, 1})
    for (int k = 0; k < 3; ++k) {
      // Even steps start at 20 units and odd ones at 23, and each line ends where the next begins,
      // so the three join into one zigzag.
      const double x = cx + side * (20 + 3 * (k % 2)) * s;
      c.line(x, cy - 14 * s + k * 10 * s, cx + side * (20 + 3 * ((k + 1) % 2)) * s, cy - 4 * s + k * 10 * s, 3 * s, wave);
    }
  if (!on) c.line(cx - 24 * s, cy + 22 * s, cx + 24 * s, cy - 22 * s, 5 * s, st::kRed);
}

void padlock(Canvas& c, double cx, double cy, double s, bool closed) {
  // Open, the shackle is raised 9 units and moved 10 aside; closed, its lower part is hidden by
  // the body, which must therefore be painted after it.
  const double lift = closed ? 0 : 9 * s, shift = closed ? 0 : 10 * s;
  c.ring(cx + shift, cy - 6 * s - lift, 12 * s, 5 * s, st::kInk);
  c.roundRect(cx - 18 * s, cy - 4 * s, 36 * s, 28 * s, 5 * s, st::kInk);
  c.roundRect(cx - 14 * s, cy, 28 * s, 20 * s, 3 * s, closed ? st::kGold : st::kGrey);
  c.circle(cx, cy + 8 * s, 3.5 * s, st::kInk);
  c.line(cx, cy + 8 * s, cx, cy + 15 * s, 3 * s, st::kInk);
}

void restartArrow(Canvas& c, double cx, double cy, double s) {
  const double r = 16 * s;
  // With y growing downward the arc runs clockwise from the lower right. The gap it leaves near
  // angle 0 is where the downward arrowhead goes.
  for (double a = 0.6; a < 2 * M_PI - 0.2; a += 0.1)
    c.line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + 0.1), cy + r * std::sin(a + 0.1), 6 * s,
           st::kInk);
  const double tip[6] = {cx + r + 9 * s, cy - 6 * s, cx + r - 9 * s, cy - 6 * s, cx + r, cy + 6 * s};
  c.polygon(tip, 3, st::kInk);
}

void boxArrow(Canvas& c, double cx, double cy, double s, bool into) {
  c.roundRect(cx - 20 * s, cy + 2 * s, 40 * s, 20 * s, 4 * s, st::kInk);
  c.roundRect(cx - 16 * s, cy + 6 * s, 32 * s, 12 * s, 2 * s, st::kSun);
  // The shaft ends at the base of the head, which is 14 units long either way: from cy - 6 down to
  // cy + 8 going in, from cy - 10 up to cy - 24 coming out.
  const double tipY = into ? cy + 8 * s : cy - 24 * s, baseY = into ? cy - 6 * s : cy - 10 * s;
  c.line(cx, into ? cy - 24 * s : cy + 4 * s, cx, baseY, 7 * s, st::kInk);
  const double head[6] = {cx - 11 * s, baseY, cx + 11 * s, baseY, cx, tipY};
  c.polygon(head, 3, st::kInk);
}

void tracingHelp(Canvas& c, double cx, double cy, double s, bool on) {
  const Rgba stroke = on ? st::kOrange : st::kGrey;
  // A dotted arc, as a traced stroke, with a chevron showing its way.
  for (double a = 3.6; a < 6.0; a += 0.32) c.circle(cx - 4 * s + 18 * s * std::cos(a), cy + 8 * s + 18 * s * std::sin(a), 3.2 * s, stroke);
  const double hx = cx + 4 * s, hy = cy - 14 * s;
  c.line(hx - 6 * s, hy - 6 * s, hx, hy, 3 * s, st::kInk);
  c.line(hx, hy, hx - 6 * s, hy + 6 * s, 3 * s, st::kInk);
  paint::pointingHand(c, cx + 10 * s, cy + 2 * s, 0.4 * s, true);
  if (!on) c.line(cx - 24 * s, cy + 22 * s, cx + 24 * s, cy - 22 * s, 5 * s, st::kRed);
}

}  // namespace art::icons
