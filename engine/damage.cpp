#include "engine/damage.h"

#include <algorithm>
#include <utility>

#include "engine/surface_rects.h"

namespace engine {

namespace {

platform::RectI reachOf(const DrawList& list, const DrawGroup& g) {
  platform::RectI all{0, 0, 0, 0};
  for (std::uint32_t i = g.first; i < g.first + g.count; ++i) all = rects::unite(all, list.commands()[i].bounds);
  return all;
}

// Grows the rectangles until each stretched copy reaching into one lies wholly inside it.
// Only the commands from `from` on are drawn there.
std::vector<platform::RectI> takeInWholeCopies(const DrawList& list, std::vector<platform::RectI> rects,
                                               const platform::RectI& surface, std::size_t from = 0) {
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t i = from; i < list.commands().size(); ++i) {
      const DrawCommand& c = list.commands()[i];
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
                                          FrameChanges* changes) {
  if (changes) changes->changedNow.assign(now.commands().size(), false), changes->wasAt.clear();
  auto mark = [changes](const DrawGroup& g) {
    if (changes) std::fill_n(changes->changedNow.begin() + g.first, g.count, true);
  };
  std::vector<platform::RectI> changed;
  auto was = [&changed, changes](const platform::RectI& r) {
    changed.push_back(r);
    if (changes) changes->wasAt.push_back(r);
  };
  // The last frame's groups by key, sorted: one allocation a frame, where a hash map made one a group.
  std::vector<std::pair<std::uint64_t, std::size_t>> old;
  old.reserve(before.groups().size());
  for (std::size_t i = 0; i < before.groups().size(); ++i) old.emplace_back(before.groups()[i].key, i);
  std::sort(old.begin(), old.end());
  std::vector<bool> matched(before.groups().size(), false);
  for (const DrawGroup& g : now.groups()) {
    auto it = std::lower_bound(old.begin(), old.end(), std::pair<std::uint64_t, std::size_t>{g.key, 0});
    if (it == old.end() || it->first != g.key) {
      changed.push_back(reachOf(now, g));
      mark(g);
      continue;
    }
    matched[it->second] = true;
    const DrawGroup& o = before.groups()[it->second];
    if (o.depth != g.depth || o.count != g.count) {
      was(reachOf(before, o));
      changed.push_back(reachOf(now, g));
      mark(g);
      continue;
    }
    platform::RectI wasAt{0, 0, 0, 0}, is{0, 0, 0, 0};
    for (std::uint32_t k = 0; k < g.count; ++k) {
      const DrawCommand& a = now.commands()[g.first + k];
      const DrawCommand& b = before.commands()[o.first + k];
      if (now.same(a, before, b)) continue;
      if (changes) changes->changedNow[g.first + k] = true;
      wasAt = rects::unite(wasAt, b.bounds);
      is = rects::unite(is, a.bounds);
    }
    if (!rects::empty(wasAt)) was(wasAt);
    changed.push_back(is);
  }
  for (std::size_t i = 0; i < matched.size(); ++i)
    if (!matched[i]) was(reachOf(before, before.groups()[i]));
  for (auto& r : changed) r = rects::intersect(r, surface);
  return takeInWholeCopies(now, rects::merge(std::move(changed)), surface);
}

std::optional<std::size_t> stillShown(const DrawList& before, const DrawList& now, const platform::RectI& rect) {
  const auto& was = before.commands();
  const auto& is = now.commands();
  std::size_t i = 0;
  for (const DrawCommand& c : was) {
    if (!rects::overlap(c.bounds, rect)) continue;
    while (i < is.size() && !rects::overlap(is[i].bounds, rect)) ++i;
    if (i == is.size() || !now.same(is[i], before, c)) return std::nullopt;
    ++i;
  }
  return i;
}

std::vector<platform::RectI> splitUnderLayer(const DrawList& now, const FrameChanges& changes,
                                             const platform::RectI& rect) {
  const auto& commands = now.commands();
  std::size_t layer = 0;
  while (layer < commands.size() && !(changes.changedNow[layer] && rects::contains(commands[layer].bounds, rect)))
    ++layer;
  if (layer == commands.size()) return {};
  platform::RectI under{0, 0, 0, 0};
  for (const auto& r : changes.wasAt) under = rects::unite(under, rects::intersect(r, rect));
  for (std::size_t i = 0; i < layer; ++i)
    if (changes.changedNow[i]) under = rects::unite(under, rects::intersect(commands[i].bounds, rect));
  if (rects::empty(under)) return {};
  under = takeInWholeCopies(now, {under}, rect).front();
  if (rects::contains(under, rect)) return {};
  const int right = under.x + under.w, bottom = under.y + under.h;
  std::vector<platform::RectI> parts{under,
                                     {rect.x, rect.y, rect.w, under.y - rect.y},
                                     {rect.x, bottom, rect.w, rect.y + rect.h - bottom},
                                     {rect.x, under.y, under.x - rect.x, under.h},
                                     {right, under.y, rect.x + rect.w - right, under.h}};
  std::erase_if(parts, [](const platform::RectI& r) { return rects::empty(r); });
  // A stretched copy reaching over a cut would be sampled differently on each side of it; beneath
  // the layer, only the part of the changes is drawn.
  return takeInWholeCopies(now, std::move(parts), rect, layer);
}

}  // namespace engine
