#include "engine/damage.h"

#include <algorithm>
#include <unordered_map>

#include "engine/surface_rects.h"

namespace engine {

namespace {

platform::RectI reachOf(const DrawList& list, const DrawGroup& g) {
  platform::RectI all{0, 0, 0, 0};
  for (std::uint32_t i = g.first; i < g.first + g.count; ++i) all = rects::unite(all, list.commands()[i].bounds);
  return all;
}

// Grows the rectangles until each stretched copy reaching into one lies wholly inside it.
std::vector<platform::RectI> takeInWholeCopies(const DrawList& list, std::vector<platform::RectI> rects,
                                               const platform::RectI& surface) {
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCommand& c : list.commands()) {
      if (!c.whole) continue;
      for (auto& r : rects)
        if (rects::overlap(r, c.bounds) && !rects::contains(r, c.bounds)) {
          r = rects::intersect(rects::unite(r, c.bounds), surface);
          grown = true;
        }
    }
    if (grown) rects = rects::merge(std::move(rects));
  }
  return rects;
}

}  // namespace

std::vector<platform::RectI> changedRects(const DrawList& before, const DrawList& now, const platform::RectI& surface,
                                          std::vector<bool>* changedNow) {
  if (changedNow) changedNow->assign(now.commands().size(), false);
  auto mark = [changedNow](const DrawGroup& g) {
    if (changedNow) std::fill_n(changedNow->begin() + g.first, g.count, true);
  };
  std::unordered_map<std::uint64_t, std::size_t> old;
  old.reserve(before.groups().size());
  for (std::size_t i = 0; i < before.groups().size(); ++i) old.emplace(before.groups()[i].key, i);
  std::vector<bool> matched(before.groups().size(), false);
  std::vector<platform::RectI> changed;
  for (const DrawGroup& g : now.groups()) {
    auto it = old.find(g.key);
    if (it == old.end()) {
      changed.push_back(reachOf(now, g));
      mark(g);
      continue;
    }
    matched[it->second] = true;
    const DrawGroup& o = before.groups()[it->second];
    if (o.depth != g.depth || o.count != g.count) {
      changed.push_back(reachOf(before, o));
      changed.push_back(reachOf(now, g));
      mark(g);
      continue;
    }
    platform::RectI was{0, 0, 0, 0}, is{0, 0, 0, 0};
    for (std::uint32_t k = 0; k < g.count; ++k) {
      const DrawCommand& a = now.commands()[g.first + k];
      const DrawCommand& b = before.commands()[o.first + k];
      if (now.same(a, before, b)) continue;
      if (changedNow) (*changedNow)[g.first + k] = true;
      was = rects::unite(was, b.bounds);
      is = rects::unite(is, a.bounds);
    }
    changed.push_back(was);
    changed.push_back(is);
  }
  for (std::size_t i = 0; i < matched.size(); ++i)
    if (!matched[i]) changed.push_back(reachOf(before, before.groups()[i]));
  for (auto& r : changed) r = rects::intersect(r, surface);
  return takeInWholeCopies(now, rects::merge(std::move(changed)), surface);
}

}  // namespace engine
