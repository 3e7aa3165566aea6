// Rectangles of surface pixels: intersection, union, and merging a set of them into a few.
#pragma once
#include <vector>

#include "platform/renderer.h"

namespace engine::rects {

inline bool empty(const platform::RectI& r) { return r.w <= 0 || r.h <= 0; }
inline long long area(const platform::RectI& r) { return empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }
platform::RectI intersect(const platform::RectI& a, const platform::RectI& b);
platform::RectI unite(const platform::RectI& a, const platform::RectI& b);
bool overlap(const platform::RectI& a, const platform::RectI& b);
bool contains(const platform::RectI& outer, const platform::RectI& inner);
// Joins rectangles that overlap or that cost little more drawn as one, until at most `limit` are left;
// the result covers every pixel of the input.
std::vector<platform::RectI> merge(std::vector<platform::RectI> in, std::size_t limit = 8);

}  // namespace engine::rects
