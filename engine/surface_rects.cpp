#include "engine/surface_rects.h"

#include <algorithm>
#include <limits>

namespace engine::rects {

namespace {
// A rectangle drawn costs a pass over the commands under it: worth about this many pixels.
constexpr long long kRectOverhead = 4096;
// Past this many, sorting them out costs more than drawing their common outline.
constexpr std::size_t kManyRects = 64;
}

platform::RectI intersect(const platform::RectI& a, const platform::RectI& b) {
  const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  if (r <= l || btm <= t) return {l, t, 0, 0};
  return {l, t, r - l, btm - t};
}

platform::RectI unite(const platform::RectI& a, const platform::RectI& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, btm - t};
}

bool overlap(const platform::RectI& a, const platform::RectI& b) { return !empty(intersect(a, b)); }

bool contains(const platform::RectI& outer, const platform::RectI& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::vector<platform::RectI> merge(std::vector<platform::RectI> in, std::size_t limit) {
  in.erase(std::remove_if(in.begin(), in.end(), [](const platform::RectI& r) { return empty(r); }), in.end());
  if (in.size() > kManyRects) {
    platform::RectI all = in[0];
    for (const auto& r : in) all = unite(all, r);
    return {all};
  }
  // Cheap joins first: overlapping, or a union hardly bigger than the two apart.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < in.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < in.size() && !joined; ++j) {
        const platform::RectI u = unite(in[i], in[j]);
        if (overlap(in[i], in[j]) || area(u) <= area(in[i]) + area(in[j]) + kRectOverhead) {
          in[i] = u;
          in.erase(in.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
  }
  // Then the pair that wastes least, until few enough are left; a join may make new overlaps.
  while (in.size() > std::max<std::size_t>(1, limit)) {
    std::size_t bi = 0, bj = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < in.size(); ++i)
      for (std::size_t j = i + 1; j < in.size(); ++j) {
        const long long waste = area(unite(in[i], in[j])) - area(in[i]) - area(in[j]);
        if (waste < best) best = waste, bi = i, bj = j;
      }
    in[bi] = unite(in[bi], in[bj]);
    in.erase(in.begin() + static_cast<std::ptrdiff_t>(bj));
    return merge(std::move(in), limit);
  }
  return in;
}

}  // namespace engine::rects
