/*
 * Paints antialiased shapes, images and text into a 32-bit picture in memory, red in the low byte
 * and alpha in the high one, colours not premultiplied by alpha. Each shape describes itself as a
 * signed distance to its outline; fillSdf or the gradient loop turns that into coverage, and blend
 * lays the colour over what the pixel already holds. Later calls therefore cover earlier ones, and
 * the order of drawing matters.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
// The nearest point is the projection onto the segment, with t held to 0..1 so that the ends are
// round. A segment of no length counts as a point, which avoids dividing by zero.
double segmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}
// Negative inside, zero on the outline. The box is shrunk by r and r is taken off the distance to
// it: at the centre of a 10 by 10 box with r 2, qx and qy are -3 and the result is -5.
double roundRectDistance(double px, double py, double x, double y, double w, double h, double r) {
  const double cx = x + w / 2, cy = y + h / 2;
  const double qx = std::abs(px - cx) - (w / 2 - r), qy = std::abs(py - cy) - (h / 2 - r);
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}
platform::Rgba tinted(std::uint32_t p, platform::Rgba tint) {
  return {static_cast<std::uint8_t>((p & 0xFF) * tint.r / 255), static_cast<std::uint8_t>(((p >> 8) & 0xFF) * tint.g / 255),
          static_cast<std::uint8_t>(((p >> 16) & 0xFF) * tint.b / 255), static_cast<std::uint8_t>((p >> 24) * tint.a / 255)};
}
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel, and the canvas starts fully transparent.
Canvas::Canvas(int w, int h) {
  img_.w = std::max(1, w), img_.h = std::max(1, h);
  img_.pixels.assign(static_cast<size_t>(img_.w) * img_.h, 0);
}

void Canvas::clear(platform::Rgba c) {
  // Alpha is widened to unsigned before the shift, as 255 << 24 does not fit a signed int.
  const std::uint32_t v = c.r | c.g << 8 | c.b << 16 | static_cast<std::uint32_t>(c.a) << 24;
  std::fill(img_.pixels.begin(), img_.pixels.end(), v);
}

// Coverage scales the paint's alpha. Opaque red at coverage 0.5 over an empty pixel stays full red
// with alpha 128; over opaque white its green and blue become 128.
void Canvas::blend(int x, int y, platform::Rgba c, double coverage) {
  // Pixels outside the canvas are dropped here, so blit can pass any position without clipping
  // first.
  if (x < 0 || y < 0 || x >= img_.w || y >= img_.h || coverage <= 0) return;
  std::uint32_t& p = img_.pixels[static_cast<size_t>(y) * img_.w + x];
  const std::uint32_t packed = c.r | c.g << 8 | c.b << 16;
  if (c.a == 255 && coverage >= 1) {  // opaque paint: most pixels of a filled shape
    p = packed | 0xFF000000u;
    return;
  }
  const double sa = c.a / 255.0 * std::min(coverage, 1.0);
  const double da = (p >> 24) / 255.0;
  const double oa = sa + da * (1 - sa);
  // Clear paint on a clear pixel would otherwise divide by zero below.
  if (oa <= 0) return;
  // Colours and alpha are never negative here, so adding a half and truncating rounds them.
  const double ws = sa / oa, wd = da * (1 - sa) / oa;
  auto mix = [&](int shift, std::uint8_t s) {
    const double d = (p >> shift) & 0xFF;
    return static_cast<std::uint32_t>(s * ws + d * wd + 0.5) & 0xFF;
  };
  p = mix(0, c.r) | mix(8, c.g) << 8 | mix(16, c.b) << 16 | static_cast<std::uint32_t>(oa * 255 + 0.5) << 24;
}

// dist must be negative inside the shape and measured in pixels. A pixel centre on the outline
// gets coverage 0.5, one half a pixel inside gets 1, and one half a pixel outside gets 0.
template <class Dist>
void Canvas::fillSdf(double x0, double y0, double x1, double y1, platform::Rgba c, Dist dist) {
  // The box is widened by a pixel for the soft edge, then cut to the canvas.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(img_.w - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(img_.h - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) blend(x, y, c, 0.5 - dist(x + 0.5, y + 0.5));
}

void Canvas::circle(double cx, double cy, double r, platform::Rgba c) {
  fillSdf(cx - r, cy - r, cx + r, cy + r, c, [&](double x, double y) { return std::hypot(x - cx, y - cy) - r; });
}

// The width straddles r: radius 20 and width 4 paint from 18 to 22.
void Canvas::ring(double cx, double cy, double r, double width, platform::Rgba c) {
  const double ro = r + width / 2;
  fillSdf(cx - ro, cy - ro, cx + ro, cy + ro, c,
          [&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; });
}

void Canvas::roundRect(double x, double y, double w, double h, double radius, platform::Rgba c) {
  // A corner cannot be larger than half the shorter side. The sides must not be negative, or the
  // clamp's bounds would cross.
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
  fillSdf(x, y, x + w, y + h, c, [&](double px, double py) { return roundRectDistance(px, py, x, y, w, h, radius); });
}

void Canvas::roundRectGradient(double x, double y, double w, double h, double radius, platform::Rgba top,
                               platform::Rgba bottom) {
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2);
  const int iy0 = std::max(0, static_cast<int>(y) - 1), iy1 = std::min(img_.h - 1, static_cast<int>(y + h) + 1);
  const int ix0 = std::max(0, static_cast<int>(x) - 1), ix1 = std::min(img_.w - 1, static_cast<int>(x + w) + 1);
  for (int py = iy0; py <= iy1; ++py) {
    // Colour is taken at the row's centre: with h 4, row 2 gives t 0.625, so a channel going from
    // 0 to 100 is 62 there.
    const double t = h > 0 ? std::clamp((py + 0.5 - y) / h, 0.0, 1.0) : 0;
    auto lerp = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
    const platform::Rgba c{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), lerp(top.a, bottom.a)};
    for (int px = ix0; px <= ix1; ++px) blend(px, py, c, 0.5 - roundRectDistance(px + 0.5, py + 0.5, x, y, w, h, radius));
  }
}

void Canvas::line(double x1, double y1, double x2, double y2, double width, platform::Rgba c) {
  const double r = width / 2;
  fillSdf(std::min(x1, x2) - r, std::min(y1, y2) - r, std::max(x1, x2) + r, std::max(y1, y2) + r, c,
          [&](double x, double y) { return segmentDistance(x, y, x1, y1, x2, y2) - r; });
}

// xy holds x, y pairs, and the last point joins the first. Insideness is even-odd, so doubly
// enclosed areas stay empty.
void Canvas::polygon(const double* xy, int points, platform::Rgba c) {
  if (points < 3) return;
  double x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
  for (int i = 1; i < points; ++i) {
    x0 = std::min(x0, xy[2 * i]), x1 = std::max(x1, xy[2 * i]);
    y0 = std::min(y0, xy[2 * i + 1]), y1 = std::max(y1, xy[2 * i + 1]);
  }
  fillSdf(x0, y0, x1, y1, c, [&](double px, double py) {
    double d = 1e300;
    bool inside = false;
    for (int i = 0, j = points - 1; i < points; j = i++) {
      const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
      d = std::min(d, segmentDistance(px, py, xi, yi, xj, yj));
      // Counts edges crossed by a ray towards larger x. The first test rules out level edges, so
      // the division never meets yj equal to yi.
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside ? -d : d;
  });
}

void Canvas::blit(const platform::Image& src, int x, int y, platform::Rgba tint) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) blend(x + sx, y + sy, tinted(src.pixels[static_cast<size_t>(sy) * src.w + sx], tint), 1.0);
}

void Canvas::blitScaled(const platform::Image& src, double x, double y, double w, double h, platform::Rgba tint) {
  if (src.w <= 0 || src.h <= 0 || w <= 0 || h <= 0) return;
  const int ix0 = std::max(0, static_cast<int>(x)), iy0 = std::max(0, static_cast<int>(y));
  const int ix1 = std::min(img_.w, static_cast<int>(std::ceil(x + w)));
  const int iy1 = std::min(img_.h, static_cast<int>(std::ceil(y + h)));
  for (int py = iy0; py < iy1; ++py)
    for (int px = ix0; px < ix1; ++px) {
      // Bilinear sample of the source at this pixel's centre, in premultiplied colour.
      const double u = (px + 0.5 - x) / w * src.w - 0.5, v = (py + 0.5 - y) / h * src.h - 0.5;
      // Doubling a 2-pixel source puts pixel 0 at u -0.25; clamping the index and the fraction
      // repeats the border pixel instead of reading outside. Pixel 1 has u 0.25, a 3:1 mix.
      const int u0 = std::clamp(static_cast<int>(std::floor(u)), 0, src.w - 1);
      const int v0 = std::clamp(static_cast<int>(std::floor(v)), 0, src.h - 1);
      const int u1 = std::min(u0 + 1, src.w - 1), v1 = std::min(v0 + 1, src.h - 1);
      const double fu = std::clamp(u - u0, 0.0, 1.0), fv = std::clamp(v - v0, 0.0, 1.0);
      const int tx[4] = {u0, u1, u0, u1}, ty[4] = {v0, v0, v1, v1};
      const double wts[4] = {(1 - fu) * (1 - fv), fu * (1 - fv), (1 - fu) * fv, fu * fv};
      double acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t p = src.pixels[static_cast<size_t>(ty[k]) * src.w + tx[k]];
        // Weighting colour by alpha keeps the hidden colour of transparent pixels from tinting the
        // edges.
        const double a = (p >> 24) / 255.0 * wts[k];
        acc[0] += (p & 0xFF) * a, acc[1] += ((p >> 8) & 0xFF) * a, acc[2] += ((p >> 16) & 0xFF) * a, acc[3] += a;
      }
      if (acc[3] <= 0) continue;
      const platform::Rgba c{static_cast<std::uint8_t>(acc[0] / acc[3] * tint.r / 255),
                             static_cast<std::uint8_t>(acc[1] / acc[3] * tint.g / 255),
                             static_cast<std::uint8_t>(acc[2] / acc[3] * tint.b / 255), tint.a};
      // The averaged alpha goes in as coverage, and blend multiplies it by the tint's alpha.
      blend(px, py, c, acc[3]);
    }
}

// Centres the rendered text on cx, cy, rounded to whole pixels so that the glyphs are copied
// without resampling. On failure it returns false and leaves the canvas as it was.
bool Canvas::text(platform::Renderer& r, const std::string& utf8, int size, bool bold, double cx, double cy,
                  platform::Rgba c, int maxWidth) {
  platform::Image glyphs;
  if (!r.renderText(utf8, {size, bold, false, maxWidth}, glyphs)) return false;
  blit(glyphs, static_cast<int>(std::lround(cx - glyphs.w / 2.0)), static_cast<int>(std::lround(cy - glyphs.h / 2.0)), c);
  return true;
}

}  // namespace art
