/*
 * Paints letters onto a canvas as a stack of layers, each computed per pixel from a glyph's
 * coverage and its signed distance to the edge. Callers get a shape from fitGlyph, then hand it to
 * paintLetter or paintSticker, which centre its ink and lay shadow, border and body in that order.
 * paintCard does both steps itself, while paintLock draws its label as plain text. Layers reach no
 * further than the glyph's image, so its margin must have room for the border.
 */
#include "art/letter_art.h"

#include <algorithm>
#include <cmath>

#include "art/style.h"

namespace art {

namespace {

using platform::Rgba;

// Turns a distance into soft coverage: clamp01(0.5 - d) is 1 from half a pixel inside an edge, 0
// from half a pixel outside, and a ramp between.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

Rgba mix(Rgba a, Rgba b, double t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
// f is the share of brightness kept, so 0.8 is a mild darkening and 0.62 a stronger one. Alpha
// stays as it is.
Rgba darker(Rgba c, double f) {
  return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f),
          c.a};
}
Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }
// Weighted brightness held within 150..200, so that every locked-looking letter is a middle grey:
// pure red comes to 76.5 and is lifted to 150.
Rgba greyOf(Rgba c) {
  const auto l = static_cast<std::uint8_t>(std::clamp(0.3 * c.r + 0.59 * c.g + 0.11 * c.b, 150.0, 200.0));
  return {l, l, l, c.a};
}

// Where a glyph's shape pixel (0, 0) lands so that its ink is centred on (cx, cy).
struct Placement {
  // Whole pixels, so shape pixels map one to one onto the canvas and edges are not blurred by
  // resampling.
  int ox, oy;
};
// Uses the ink box because the image also holds empty space. Ink from 20 to 80 has its middle at
// 50, so for cx 100 the image starts at 50.
Placement place(const GlyphShape& g, double cx, double cy) {
  return {static_cast<int>(std::lround(cx - (g.inkLeft() + g.inkRight()) / 2.0)),
          static_cast<int>(std::lround(cy - (g.inkTop() + g.inkBottom()) / 2.0))};
}

// Paints over every pixel of the glyph's image; look(x, y) returns the colour and sets the coverage.
template <class Look>
void paint(Canvas& c, const GlyphShape& g, Placement p, Look look) {
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      double cover = 0;
      const Rgba colour = look(x, y, cover);
      // Pixels that look leaves at zero are skipped, so the canvas keeps what earlier layers
      // painted there.
      if (cover > 0) c.blendPixel(x + p.ox, y + p.oy, colour, cover);
    }
}

// The stroke width of outlines and rims, growing with the letter.
double strokeFor(const GlyphShape& g) { return std::max(3.0, g.inkHeight() / 36.0); }

// grow is how far the shape to be shadowed reaches beyond the letter; the shift grows with it.
// With grow 0 it is (2, 3), with grow 5 it is (5, 7).
void paintShadow(Canvas& c, const GlyphShape& g, Placement p, double grow) {
  const int dx = static_cast<int>(std::lround(grow * 0.6)) + 2, dy = static_cast<int>(std::lround(grow * 0.8)) + 3;
  paint(c, g, {p.ox + dx, p.oy + dy}, [&](int x, int y, double& cover) {
    cover = clamp01(0.5 - (g.distance(x, y) - grow));
    return style::kShadow;
  });
}

// The glossy body: a light-to-deep gradient, a darker rim and a soft shine on the upper half.
void paintGloss(Canvas& c, const GlyphShape& g, Placement p, Rgba colour) {
  const Rgba light = mix(colour, style::kWhite, 0.35), deep = darker(colour, 0.8), rim = darker(colour, 0.62);
  // The height is at least 1 because the gradient divides by it.
  const double w = strokeFor(g), top = g.inkTop(), h = std::max(1, g.inkHeight());
  paint(c, g, p, [&](int x, int y, double& cover) {
    cover = g.coverage(x, y);
    return mix(light, deep, clamp01((y - top) / h));
  });
  // The rim is full from the edge to about w inside it, then fades over one pixel. Multiplying by
  // coverage keeps the letter's own smooth outer edge.
  paint(c, g, p, [&](int x, int y, double& cover) {
    cover = g.coverage(x, y) * clamp01(g.distance(x, y) + w + 0.5);
    return rim;
  });
  paint(c, g, p, [&](int x, int y, double& cover) {
    const double t = (y - top) / h;
    // Strongest at the top with 0.55, half that at t 0.24, gone at 0.48. It begins 1.6 w inside
    // the edge, clear of the rim.
    cover = t < 0.48 ? 0.55 * (1 - t / 0.48) * clamp01(-g.distance(x, y) - w * 1.6) : 0;
    return style::kWhite;
  });
}

}  // namespace

// Numbers count from 1 and wrap round the palette. Adding n before the second remainder keeps the
// index from going negative, so 0 gives the last colour.
platform::Rgba letterColour(int number) {
  constexpr int n = static_cast<int>(std::size(style::kLetterColors));
  return style::kLetterColors[((number - 1) % n + n) % n];
}

// Shrinks but never enlarges, with at most two renders. Ink of 200 x 100 in a 100 x 100 box gives
// f 0.5, so size 80 becomes 40. The size stops at 4, where the ink may still be too big.
GlyphShape fitGlyph(platform::Renderer& renderer, const std::string& utf8, int pixelSize, int maxW, int maxH,
                    int margin) {
  GlyphShape g = GlyphShape::render(renderer, utf8, pixelSize, margin);
  if (g.empty() || (g.inkWidth() <= maxW && g.inkHeight() <= maxH)) return g;
  const double f = std::min(double(maxW) / g.inkWidth(), double(maxH) / g.inkHeight());
  return GlyphShape::render(renderer, utf8, std::max(4, static_cast<int>(pixelSize * f)), margin);
}

void paintLetter(Canvas& c, const GlyphShape& g, double cx, double cy, LetterKind kind, platform::Rgba colour) {
  if (g.empty()) return;
  const Placement p = place(g, cx, cy);
  const double w = strokeFor(g);
  switch (kind) {
    case LetterKind::Full:
      paintShadow(c, g, p, 0);
      paint(c, g, p, [&](int x, int y, double& cover) {
        cover = g.coverage(x, y);
        return colour;
      });
      // A thinner rim than the glossy one, 0.7 of the stroke, laid over the flat body.
      paint(c, g, p, [&](int x, int y, double& cover) {
        cover = g.coverage(x, y) * clamp01(g.distance(x, y) + w * 0.7 + 0.5);
        return darker(colour, 0.75);
      });
      break;
    case LetterKind::Outline:
      // An empty place for the letter: a pale inside and a soft ink line along its edge.
      paint(c, g, p, [&](int x, int y, double& cover) {
        cover = g.coverage(x, y);
        return withAlpha(style::kWhite, 150);
      });
      paint(c, g, p, [&](int x, int y, double& cover) {
        // The absolute distance makes the line straddle the edge. For w 3 it is full up to 1 pixel
        // either side and gone at 2, so part of it needs the margin.
        cover = clamp01(0.5 - (std::abs(g.distance(x, y)) - w / 2));
        return withAlpha(style::kInk, 190);
      });
      break;
    case LetterKind::Pouring:
      // The shadow grows by the same w as the white border, so it matches the bordered outline and
      // not the bare letter.
      paintShadow(c, g, p, w);
      paint(c, g, p, [&](int x, int y, double& cover) {
        cover = clamp01(0.5 - (g.distance(x, y) - w));
        return style::kWhite;
      });
      paintGloss(c, g, p, colour);
      break;
  }
}

void paintSticker(Canvas& c, const GlyphShape& g, double cx, double cy, platform::Rgba colour, bool grey) {
  if (g.empty()) return;
  const Placement p = place(g, cx, cy);
  // Ink 180 high has a stroke of 5 and so a border of 8, which needs a margin of about 9 pixels.
  const double border = strokeFor(g) * 1.6;
  paintShadow(c, g, p, border);
  paint(c, g, p, [&](int x, int y, double& cover) {
    cover = clamp01(0.5 - (g.distance(x, y) - border));
    return grey ? mix(style::kWhite, style::kGrey, 0.25) : style::kWhite;
  });
  paintGloss(c, g, p, grey ? greyOf(colour) : colour);
}

void paintCard(Canvas& c, platform::Renderer& renderer, const std::string& text, platform::Rgba colour, bool grey) {
  // Only the width is read, so the canvas is expected to be square. Every measure is multiplied by
  // k, which is 1 at kCardSize.
  const double size = c.width(), k = size / style::kCardSize;
  const double inset = 10 * k, border = 9 * k, radius = style::kCardRadius * 2 * k;
  c.roundRect(inset + 3 * k, inset + 6 * k, size - 2 * inset, size - 2 * inset, radius, style::kShadow);
  c.roundRect(inset, inset, size - 2 * inset, size - 2 * inset, radius, grey ? style::kGrey : colour);
  // Taking the border off the radius too keeps the coloured band equally wide round the corners.
  c.roundRect(inset + border, inset + border, size - 2 * (inset + border), size - 2 * (inset + border), radius - border,
              grey ? Rgba{232, 232, 232, 255} : style::kPaper);
  const GlyphShape g =
      fitGlyph(renderer, text, static_cast<int>(std::lround(style::kCardFont * k)), static_cast<int>(size - 70 * k),
               static_cast<int>(size - 80 * k), static_cast<int>(std::lround(20 * k)));
  paintSticker(c, g, size / 2.0, size / 2.0, colour, grey);
}

void paintLock(Canvas& c, platform::Renderer& renderer, const std::string& label, platform::Rgba colour) {
  const double w = c.width(), h = c.height();
  const double bodyTop = h * 0.42, shackleR = w * 0.27, metal = w * 0.11;
  const Rgba steel{150, 160, 178, 255};
  // Shackle: the upper half of a ring, with its legs reaching into the body.
  c.ring(w / 2, bodyTop, shackleR, metal, darker(steel, 0.8));
  c.ring(w / 2, bodyTop - 1, shackleR, metal * 0.55, steel);
  c.roundRect(w * 0.04 + 2, bodyTop + 3, w * 0.92, h - bodyTop - 5, w * 0.16, style::kShadow);
  // Drawn after the rings, which are full circles: the body hides their lower half and leaves the
  // shackle.
  c.roundRectGradient(w * 0.04, bodyTop, w * 0.92, h - bodyTop - 4, w * 0.16, mix(colour, style::kWhite, 0.35),
                      darker(colour, 0.78));
  c.roundRect(w * 0.14, bodyTop + 4, w * 0.72, (h - bodyTop) * 0.22, w * 0.08, withAlpha(style::kWhite, 90));
  // Without a label the body stays blank.
  if (!label.empty())
    c.text(renderer, label, static_cast<int>(h * 0.36), true, w / 2, bodyTop + (h - bodyTop - 4) / 2 + 1,
           style::kWhite);
}

}  // namespace art
