/*
 * Paints the shared shapes of the menu pictures and turns finished frames into sprites. A
 * generator usually asks frameCount how many frames to paint, fetches each label with text, draws
 * on a canvas and hands the images to sprite. Shapes are stacked from back to front, since a rim
 * is just the ink that the next, smaller layer leaves uncovered. Language records are read anew on
 * each call and nothing is kept between calls.
 */
#include "art/menu_paint.h"

#include <algorithm>
#include <cmath>

#include "core/language_records.h"

namespace art::paint {

// Gaps in the numbering count too: records with frames 0, 1 and 3 give 4, and frame 2 then shows
// the first record's texts. Without records the result is 0.
int frameCount(engine::Game& game) {
  int count = 0;
  for (const core::LanguageRecord& r : core::languageRecords(game).all()) count = std::max(count, r.frame + 1);
  return count;
}

std::string text(engine::Game& game, const Localised& label, int frame) {
  const auto& all = core::languageRecords(game).all();
  for (const core::LanguageRecord& r : all) {
    if (r.frame != frame) continue;
    if (auto it = r.texts.find(label.key); it != r.texts.end()) return it->second;
    break;
  }
  // A language whose record lacks the text shows the first record's (English).
  if (all.empty() || all.front().frame == frame) return {};
  auto it = all.front().texts.find(label.key);
  return it == all.front().texts.end() ? std::string() : it->second;
}

namespace {
// The bytes widen to int, so b - a may be negative, and clamping t keeps the result between a and
// b, within a byte. For example, 100 towards 255 by 0.25 is 138.75, rounded to 139.
std::uint8_t mixByte(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}
}  // namespace

Rgba lighter(Rgba c, double t) { return {mixByte(c.r, 255, t), mixByte(c.g, 255, t), mixByte(c.b, 255, t), c.a}; }
Rgba darker(Rgba c, double t) { return {mixByte(c.r, 0, t), mixByte(c.g, 0, t), mixByte(c.b, 0, t), c.a}; }
Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

void buttonFace(Canvas& c, double x, double y, double w, double h, double radius, Rgba body) {
  const double o = style::kOutline;
  c.roundRect(x, y + style::kShadowOffset, w, h, radius, style::kShadow);
  // The ink stops short of the given height by the shadow offset, so the shadow shows below it.
  // The body's radius shrinks by the outline's width to keep the rim even round the corners.
  c.roundRect(x, y, w, h - style::kShadowOffset, radius, style::kInk);
  c.roundRectGradient(x + o, y + o, w - 2 * o, h - style::kShadowOffset - 2 * o, radius - o, lighter(body, 0.25),
                      darker(body, 0.08));
  // A soft highlight across the upper part, as if lit from above.
  c.roundRect(x + o + 8, y + o + 5, w - 2 * o - 16, (h - 2 * o) * 0.22, radius / 2, withAlpha(style::kWhite, 70));
}

void panel(Canvas& c, double x, double y, double w, double h) {
  const double o = style::kOutline;
  // Inset by 4 at the sides and ending exactly at y + h, so the shadow stays inside the window's
  // box.
  c.roundRect(x + 4, y + style::kShadowOffset + 4, w - 8, h - style::kShadowOffset - 4, style::kWindowRadius,
              style::kShadow);
  c.roundRect(x, y, w, h - style::kShadowOffset, style::kWindowRadius, style::kInk);
  c.roundRectGradient(x + o, y + o, w - 2 * o, h - style::kShadowOffset - 2 * o, style::kWindowRadius - o,
                      style::kWhite, style::kPaper);
}

bool fittedText(Canvas& c, platform::Renderer& r, const std::string& utf8, int size, bool bold, double cx, double cy,
                Rgba color, double maxWidth, int minSize) {
  platform::Image glyphs;
  for (;;) {
    if (!r.renderText(utf8, {size, bold, false, 0}, glyphs)) return false;
    if (glyphs.w <= maxWidth || size <= minSize) break;
    // Shrinks in proportion to the overshoot, but by at least 1, so the loop must end. Size 56
    // rendered 100 wide for a limit of 70 is retried at 39. At minSize the text is accepted even
    // if still too wide.
    size = std::max(minSize, std::min(size - 1, static_cast<int>(size * maxWidth / glyphs.w)));
  }
  c.blit(glyphs, static_cast<int>(std::lround(cx - glyphs.w / 2.0)), static_cast<int>(std::lround(cy - glyphs.h / 2.0)),
         color);
  return true;
}

// The outline is twelve copies of the text on a ring of 2.5 units, 30 degrees apart, under the
// coloured one. All copies start from the same size and limit, so they shrink alike; the outline
// itself may exceed maxWidth by the ring.
bool outlinedText(Canvas& c, platform::Renderer& r, const std::string& utf8, int size, double cx, double cy, Rgba color,
                  double maxWidth, Rgba outline) {
  constexpr double kRing = 2.5;
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    if (!fittedText(c, r, utf8, size, true, cx + kRing * std::cos(a), cy + kRing * std::sin(a), outline, maxWidth))
      return false;
  }
  return fittedText(c, r, utf8, size, true, cx, cy, color, maxWidth);
}

void pointingHand(Canvas& c, double tipX, double tipY, double s, bool pressing, bool ripple) {
  const Rgba skin{255, 213, 170, 255}, edge = style::kInk;
  // The hand lies below the finger tip; coordinates are relative to a point 12 left of the tip.
  auto X = [&](double dx) { return tipX + (dx - 12) * s; };
  auto Y = [&](double dy) { return tipY + dy * s; };
  // The finger tip stays put: a shorter finger brings the palm 14 units nearer to it, which reads
  // as a press.
  const double fingerLen = pressing ? 34 : 48;
  auto finger = [&](double x1, double y1, double x2, double y2, double w) {
    c.line(X(x1), Y(y1), X(x2), Y(y2), (w + 6) * s, edge);
    c.line(X(x1), Y(y1), X(x2), Y(y2), w * s, skin);
  };
  // Palm with the folded fingers.
  c.roundRect(X(2), Y(fingerLen - 6), 62 * s, 56 * s, 20 * s, edge);
  c.roundRect(X(5), Y(fingerLen - 3), 56 * s, 50 * s, 17 * s, skin);
  // The fingers are 13 wide and 13 apart, so the rim of each covers 3 units of its neighbour's
  // skin and draws the line between them.
  for (int k = 0; k < 3; ++k) finger(24 + k * 13, fingerLen + 4, 24 + k * 13, fingerLen + 16, 13);
  // The pointing finger and the thumb.
  finger(12, fingerLen + 10, 12, 8, 16);
  finger(4, fingerLen + 26, -10, fingerLen + 10, 15);
  c.circle(X(12), Y(10), 4 * s, lighter(skin, 0.5));  // the nail
  if (ripple) {
    c.ring(tipX, tipY, 16 * s, 4 * s, withAlpha(style::kWhite, 220));
    c.ring(tipX, tipY, 26 * s, 3 * s, withAlpha(style::kWhite, 140));
  }
}

void crossMark(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy + 3, r, style::kShadow);
  c.circle(cx, cy, r, style::kInk);
  c.circle(cx, cy, r - style::kOutline + 1, style::kRed);
  const double a = r * 0.42;
  c.line(cx - a, cy - a, cx + a, cy + a, r * 0.28, style::kWhite);
  c.line(cx - a, cy + a, cx + a, cy - a, r * 0.28, style::kWhite);
}

void star(Canvas& c, double cx, double cy, double outer, double inner, Rgba color) {
  double xy[20];
  for (int k = 0; k < 10; ++k) {
    // Starts straight up and goes on in steps of 36 degrees, even points on the outer radius and
    // odd ones on the inner.
    const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? inner : outer;
    xy[2 * k] = cx + r * std::cos(a), xy[2 * k + 1] = cy + r * std::sin(a);
  }
  c.polygon(xy, 10, color);
}

std::unique_ptr<engine::Sprite> sprite(const std::string& name, std::vector<platform::Image> frames, double ox,
                                       double oy) {
  return engine::Sprite::fromImages(name, std::move(frames), ox, oy);
}

}  // namespace art::paint
