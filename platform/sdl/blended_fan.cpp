/*
 * Decides whether a list of triangles is a fan of one colour that can be blended through a
 * coverage mask, and keeps such masks for reuse. fanBox() checks the shape and finds its pixel
 * box, and coversOnce() makes sure that no triangles overlap. FanMasks looks masks up by a hash of
 * corners and size, confirms the match against the stored corners, and drops the least recently
 * used one when full.
 */
#include "platform/sdl/blended_fan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {
std::vector<float> cornersOf(const std::vector<Vertex>& vertices) {
  std::vector<float> out;
  out.reserve(vertices.size() * 2);
  for (const Vertex& v : vertices) out.push_back(v.x), out.push_back(v.y);
  return out;
}

// Hashes the exact bits of the floats, so the slightest move gives another key. Different fans may
// still share a key, which is why find() compares the corners as well.
std::uint64_t keyOf(const std::vector<Vertex>& vertices, int w, int h) {
  std::uint64_t k = 1469598103934665603ull ^ (static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));
  for (const Vertex& v : vertices)
    for (float f : {v.x, v.y}) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &f, sizeof bits);
      k = (k ^ bits) * 1099511628211ull;
    }
  return k;
}

bool sameCorners(const std::vector<float>& kept, const std::vector<Vertex>& vertices) {
  if (kept.size() != vertices.size() * 2) return false;
  for (std::size_t i = 0; i < vertices.size(); ++i)
    if (kept[2 * i] != vertices[i].x || kept[2 * i + 1] != vertices[i].y) return false;
  return true;
}

bool sameColour(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool fanBox(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int most, FanBox& box) {
  const std::size_t n = vertices.size();
  // A fan of n corners has n - 2 triangles: five corners need nine indices, 0 1 2, 0 2 3, 0 3 4.
  // The test for n < 3 comes first because n - 2 is unsigned and would wrap.
  if (n < 3 || indices.size() != 3 * (n - 2)) return false;
  for (std::size_t k = 0; k + 2 < n; ++k)
    if (indices[3 * k] != 0 || indices[3 * k + 1] != static_cast<int>(k + 1) ||
        indices[3 * k + 2] != static_cast<int>(k + 2))
      return false;
  const Vertex& o = vertices[0];
  float x0 = o.x, y0 = o.y, x1 = o.x, y1 = o.y;
  for (const Vertex& v : vertices) {
    if (!sameColour(v.color, o.color)) return false;
    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  }
  // Shifted by whole pixels from a corner at or beyond the origin, every corner keeps the pixels it
  // reaches, however the renderer rounds it.
  if (!(x0 >= 0 && y0 >= 0)) return false;
  box.x = static_cast<int>(std::floor(x0)), box.y = static_cast<int>(std::floor(y0));
  // The extra pixel takes in the far edge: x from 2.3 to 5.6 gives box.x 2 and box.w 6 - 2 + 1 =
  // 5. The box is filled in even when it then proves too big.
  box.w = static_cast<int>(std::ceil(x1)) - box.x + 1, box.h = static_cast<int>(std::ceil(y1)) - box.y + 1;
  return box.w <= most && box.h <= most;
}

// Needs at least one vertex, which fanBox() has made sure of when blendedFanBox() gets here.
bool coversOnce(const std::vector<Vertex>& vertices) {
  const Vertex& o = vertices[0];
  double turned = 0;
  int sign = 0;
  for (std::size_t k = 1; k + 1 < vertices.size(); ++k) {
    const double ax = vertices[k].x - o.x, ay = vertices[k].y - o.y;
    const double bx = vertices[k + 1].x - o.x, by = vertices[k + 1].y - o.y;
    const double cross = ax * by - ay * bx;
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    // A flat triangle or one turning back could overlap its neighbours.
    if (s == 0 || (sign != 0 && s != sign)) return false;
    sign = s;
    // Adds up the angles at the first corner; past a full turn the fan would cover itself again. A
    // square fanned from a corner adds two of 45 degrees; the small margin allows for rounding in
    // a full circle.
    turned += std::abs(std::atan2(cross, ax * bx + ay * by));
  }
  return turned <= 2 * M_PI + 1e-9;
}

bool blendedFanBox(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int most, FanBox& box) {
  return fanBox(vertices, indices, most, box) && coversOnce(vertices);
}

// The mask stays owned by the cache, so the pointer must not be used after a keep(), which may
// erase or replace that entry.
const std::vector<std::uint8_t>* FanMasks::find(const std::vector<Vertex>& corners, int w, int h) {
  auto it = masks_.find(keyOf(corners, w, h));
  if (it == masks_.end() || it->second.w != w || it->second.h != h || !sameCorners(it->second.corners, corners))
    return nullptr;
  it->second.lastUse = ++uses_;
  return &it->second.covered;
}

void FanMasks::keep(const std::vector<Vertex>& corners, int w, int h, std::vector<std::uint8_t> covered) {
  if (masks_.size() >= kMost) {
    auto oldest = std::min_element(masks_.begin(), masks_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    masks_.erase(oldest);
  }
  // A fan whose key is already taken replaces the entry there. Storing counts as a use, so a new
  // mask is not the next to be dropped.
  masks_[keyOf(corners, w, h)] = {cornersOf(corners), w, h, std::move(covered), ++uses_};
}

}  // namespace platform::sdl
