/*
 * Turns rendered text into a grid of coverage and signed distance to the glyph's edge, negative
 * inside and positive outside. render copies the platform's alpha into a grid with a margin,
 * records the box of the ink, and then calls computeDistance, which needs the finished coverage.
 * That step runs distanceTo twice, once towards the inside pixels and once towards the outside
 * ones, and joins the results into one field.
 */
#include "art/glyph_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

namespace {

// Squared distance transform of one row or column (lower envelope of parabolas).
void distance1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  const double inf = std::numeric_limits<double>::infinity();
  int k = 0;
  // v holds the centres of the parabolas on the envelope, and parabola k is the lowest from z[k]
  // to z[k + 1]. That closing bound is why z needs one entry more than f.
  v[0] = 0, z[0] = -inf, z[1] = inf;
  for (int q = 1; q < n; ++q) {
    // Where the parabolas centred on q and p cross. For f = {0, 9, 0}, centre 1 enters at 5;
    // centre 2 meets it at -3, which removes it, then meets centre 0 at 1. The result is d = {0,
    // 1, 0}.
    auto meet = [&](int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.0 * q - 2.0 * p); };
    double s = meet(v[k]);
    while (s <= z[k]) s = meet(v[--k]);  // z[0] is -inf, so k stays >= 0
    ++k, v[k] = q, z[k] = s, z[k + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
  }
}

// Euclidean distance (in pixels) from every pixel to the nearest pixel where `seed` is true.
std::vector<double> distanceTo(const std::vector<bool>& seed, int w, int h) {
  // Large but finite: with infinity, two unseeded pixels would make meet subtract infinity from
  // infinity and yield NaN.
  const double big = 1e12;
  std::vector<double> grid(seed.size());
  for (std::size_t i = 0; i < seed.size(); ++i) grid[i] = seed[i] ? 0 : big;
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < w; ++x) {
    // distance1d takes its length from f, so f and d are cut to the column here and to the row
    // below; v and z are only scratch space and may be longer.
    f.resize(h), d.resize(h);
    for (int y = 0; y < h; ++y) f[y] = grid[y * w + x];
    distance1d(f, d, v, z);
    for (int y = 0; y < h; ++y) grid[y * w + x] = d[y];
  }
  // The second pass needs squared values, since squares add across the axes: 3 down and 4 across
  // give 9 + 16 = 25. The root, 5, is taken only at the end.
  f.resize(w), d.resize(w);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[y * w + x];
    distance1d(f, d, v, z);
    for (int x = 0; x < w; ++x) grid[y * w + x] = std::sqrt(d[x]);
  }
  return grid;
}

}  // namespace

GlyphShape GlyphShape::render(platform::Renderer& renderer, const std::string& utf8, int pixelSize, int margin) {
  GlyphShape s;
  platform::Image img;
  if (utf8.empty() || !renderer.renderText(utf8, {pixelSize, true, false, 0}, img) || img.w <= 0) return s;
  s.w_ = img.w + 2 * margin, s.h_ = img.h + 2 * margin;
  s.coverage_.assign(static_cast<std::size_t>(s.w_) * s.h_, 0.f);
  // Starts inverted so that the first inked pixel sets all four sides, and stays inverted when
  // there is none. Right and bottom are exclusive.
  s.inkL_ = s.w_, s.inkT_ = s.h_, s.inkR_ = 0, s.inkB_ = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const float a = img.alphaAt(x, y) / 255.f;
      if (a <= 0) continue;
      s.coverage_[static_cast<std::size_t>(y + margin) * s.w_ + x + margin] = a;
      // Fainter pixels keep their coverage but do not widen the ink box: an alpha of 60 is 0.235
      // and is left out, while 64 is 0.251 and counts.
      if (a > 0.25f) {
        s.inkL_ = std::min(s.inkL_, x + margin), s.inkR_ = std::max(s.inkR_, x + margin + 1);
        s.inkT_ = std::min(s.inkT_, y + margin), s.inkB_ = std::max(s.inkB_, y + margin + 1);
      }
    }
  if (s.inkR_ <= s.inkL_) return GlyphShape{};  // nothing inked: a space or a missing glyph
  s.computeDistance();
  return s;
}

void GlyphShape::computeDistance() {
  std::vector<bool> inside(coverage_.size()), outside(coverage_.size());
  for (std::size_t i = 0; i < coverage_.size(); ++i) inside[i] = coverage_[i] >= 0.5f, outside[i] = !inside[i];
  const auto toInside = distanceTo(inside, w_, h_);
  const auto toOutside = distanceTo(outside, w_, h_);
  distance_.resize(coverage_.size());
  for (std::size_t i = 0; i < coverage_.size(); ++i) {
    // The transform measures between pixel centres, while the edge lies halfway between
    // neighbours, hence the 0.5: a pixel next to the shape is 1 away from it and gets 0.5. A
    // partly covered pixel uses its coverage instead, so 0.7 gives -0.2.
    const double c = coverage_[i];
    // Pixels on the edge know their distance best from their coverage; the others from the transform.
    double d = inside[i] ? -(toOutside[i] - 0.5) : toInside[i] - 0.5;
    if (c > 0 && c < 1) d = std::clamp(0.5 - c, -0.5, 0.5);
    distance_[i] = static_cast<float>(d);
  }
}

double GlyphShape::coverage(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return coverage_[static_cast<std::size_t>(y) * w_ + x];
}

double GlyphShape::distance(int x, int y) const {
  // Beyond the grid the true distance is not known, so a huge positive value stands for far
  // outside.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 1e9;
  return distance_[static_cast<std::size_t>(y) * w_ + x];
}

}  // namespace art
