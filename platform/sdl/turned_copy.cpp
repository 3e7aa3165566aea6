#include "platform/sdl/turned_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {

constexpr float kCornerSlack = 0.05f;  // pixels: the corners come through float rounding
constexpr int kFraction = 16;          // fixed-point bits of a picture position
constexpr double kOne = 1 << kFraction;

bool sameColor(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The x (from 0) where lo <= start + step * x < hi holds, widened by a pixel each side: the exact
// test is made per pixel, this only keeps the walk to the span.
void narrow(double start, double step, double lo, double hi, double& from, double& to) {
  if (std::abs(step) < 1e-12) {
    if (start < lo || start >= hi) from = 1, to = 0;
    return;
  }
  double a = (lo - start) / step, b = (hi - start) / step;
  if (a > b) std::swap(a, b);
  from = std::max(from, a - 1), to = std::min(to, b + 1);
}

}  // namespace

bool asTurnedQuad(const std::vector<Vertex>& v, const std::vector<int>& indices, TurnedQuad& out) {
  static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
  if (v.size() != 4 || indices.size() != 6 || !std::equal(indices.begin(), indices.end(), kOrder)) return false;
  for (int i = 1; i < 4; ++i)
    if (!sameColor(v[i].color, v[0].color)) return false;
  // An upright part of the picture, corner 1 across from 0 in u, corner 3 in v.
  if (v[1].u != v[2].u || v[0].u != v[3].u || v[0].v != v[1].v || v[2].v != v[3].v) return false;
  if (v[0].u == v[1].u || v[0].v == v[3].v) return false;
  // A parallelogram: the fourth corner is where the first three put it.
  if (std::abs(v[0].x + v[2].x - v[1].x - v[3].x) > kCornerSlack ||
      std::abs(v[0].y + v[2].y - v[1].y - v[3].y) > kCornerSlack)
    return false;
  const double det = double(v[1].x - v[0].x) * (v[3].y - v[0].y) - double(v[1].y - v[0].y) * (v[3].x - v[0].x);
  if (std::abs(det) < 1e-6) return false;
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
    out.x[i] = v[i].x, out.y[i] = v[i].y;
  }
  out.u0 = v[0].u, out.v0 = v[0].v, out.u1 = v[2].u, out.v1 = v[2].v;
  out.color = v[0].color;
  return true;
}

PixelBox boxOf(const TurnedQuad& q) {
  const auto [x0, x1] = std::minmax_element(q.x, q.x + 4);
  const auto [y0, y1] = std::minmax_element(q.y, q.y + 4);
  // Far corners are bounded: a quad thrown far off the view costs no more than the view.
  auto whole = [](float f) { return static_cast<int>(std::clamp(f, -1e6f, 1e6f)); };
  const int left = whole(std::floor(*x0)), top = whole(std::floor(*y0));
  return {left, top, whole(std::ceil(*x1)) - left, whole(std::ceil(*y1)) - top};
}

void drawTurned(const TurnedQuad& q, const std::uint32_t* picture, int pictureW, int pictureH, int picturePitch,
                bool opaque, const PixelBox& box, std::uint32_t* out, int outPitch) {
  // Drawing coordinates map back to picture coordinates (pixels) by an affine map.
  const double e1x = q.x[1] - q.x[0], e1y = q.y[1] - q.y[0];
  const double e2x = q.x[3] - q.x[0], e2y = q.y[3] - q.y[0];
  const double det = e1x * e2y - e1y * e2x;
  const double du = (double(q.u1) - q.u0) * pictureW, dv = (double(q.v1) - q.v0) * pictureH;
  // Along a row, per pixel.
  const double txStep = du * e2y / det, tyStep = dv * -e1y / det;
  // Down a column, per pixel.
  const double txDown = du * -e2x / det, tyDown = dv * e1x / det;
  const double uLo = std::min(q.u0, q.u1) * double(pictureW), uHi = std::max(q.u0, q.u1) * double(pictureW);
  const double vLo = std::min(q.v0, q.v1) * double(pictureH), vHi = std::max(q.v0, q.v1) * double(pictureH);
  // Bounds in fixed point, inside the picture: a position within them is always a pixel of it.
  auto fixed = [](double v, int most) { return static_cast<std::int32_t>(std::clamp(v, 0.0, double(most)) * kOne); };
  const std::int32_t loX = fixed(uLo, pictureW), hiX = fixed(uHi, pictureW);
  const std::int32_t loY = fixed(vLo, pictureH), hiY = fixed(vHi, pictureH);
  const std::int64_t stepX = std::llround(txStep * kOne), stepY = std::llround(tyStep * kOne);
  const std::uint32_t cover = opaque ? 0xff000000u : 0;
  // The picture position at the centre of the box's first pixel.
  const double cx = box.x + 0.5 - q.x[0], cy = box.y + 0.5 - q.y[0];
  const double a0 = (cx * e2y - cy * e2x) / det, b0 = (e1x * cy - e1y * cx) / det;
  const double tx0 = q.u0 * double(pictureW) + a0 * du, ty0 = q.v0 * double(pictureH) + b0 * dv;
  for (int row = 0; row < box.h; ++row) {
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(row) * outPitch;
    const double tx = tx0 + row * txDown, ty = ty0 + row * tyDown;
    double from = 0, to = box.w;
    narrow(tx, txStep, uLo, uHi, from, to);
    narrow(ty, tyStep, vLo, vHi, from, to);
    int first = std::clamp(static_cast<int>(std::floor(from)), 0, box.w);
    int end = std::clamp(static_cast<int>(std::ceil(to)), first, box.w);
    // The quad crosses a row in one run: trim the widened ends to the pixels truly inside.
    const std::int64_t fx0 = std::llround(tx * kOne), fy0 = std::llround(ty * kOne);
    auto inside = [&](int i) {
      const std::int64_t fx = fx0 + i * stepX, fy = fy0 + i * stepY;
      return fx >= loX && fx < hiX && fy >= loY && fy < hiY;
    };
    while (first < end && !inside(first)) ++first;
    while (end > first && !inside(end - 1)) --end;
    std::memset(line, 0, sizeof(std::uint32_t) * first);
    std::memset(line + end, 0, sizeof(std::uint32_t) * (box.w - end));
    std::int64_t fx = fx0 + first * stepX, fy = fy0 + first * stepY;
    for (int i = first; i < end; ++i, fx += stepX, fy += stepY)
      line[i] = picture[(fy >> kFraction) * picturePitch + (fx >> kFraction)] | cover;
  }
}

}  // namespace platform::sdl
