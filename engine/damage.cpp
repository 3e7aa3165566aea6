/*
 * Works out what to redraw by comparing the last frame's draw list with the new one. changedRects
 * pairs the groups of both by key and gathers where something came, went or changed. stillShown
 * tells whether the old picture in a rectangle can stay as the base of the new one.
 * splitUnderLayer uses the FrameChanges that changedRects filled in, so it must be given the same
 * new list.
 */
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
  // A grown rectangle may reach a further copy, so passes repeat until none grows. Copies reaching
  // into a rectangle must lie within surface: one sticking out could never be contained after the
  // clipping, and the loop would not end.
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
    // Merging waits for the end of a pass because it replaces the list being walked; a merged
    // rectangle may touch new copies, which the next pass finds.
    if (grown) rects = rects::merge(std::move(rects));
  }
  return rects;
}

// The last frame's groups, looked up by key. Frames mostly draw their groups in the order of the
// last one, so each is looked for first just past the one found before it; only a frame whose order
// changed (an entity come or gone, a new depth) sorts the keys, once.
class OldGroups {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  explicit OldGroups(const DrawList& before) : groups_(before.groups()) {}

  std::size_t find(std::uint64_t key) {
    // With old keys A B C D and B gone, A matches here, C needs the sorted search, and D matches
    // here again. A key that is not found leaves next_ alone, so a new group does not lose the
    // place.
    if (next_ < groups_.size() && groups_[next_].key == key) return next_++;
    if (!sorted_) {
      byKey_.reserve(groups_.size());
      for (std::size_t i = 0; i < groups_.size(); ++i) byKey_.emplace_back(groups_[i].key, i);
      std::sort(byKey_.begin(), byKey_.end());
      sorted_ = true;
    }
    // Index 0 sorts before any other for the same key, so the search lands on the first group with
    // it.
    auto it = std::lower_bound(byKey_.begin(), byKey_.end(), std::pair<std::uint64_t, std::size_t>{key, 0});
    if (it == byKey_.end() || it->first != key) return kNone;
    next_ = it->second + 1;
    return it->second;
  }

 private:
  const std::vector<DrawGroup>& groups_;
  std::vector<std::pair<std::uint64_t, std::size_t>> byKey_;
  bool sorted_ = false;
  std::size_t next_ = 0;
};

}  // namespace

std::vector<platform::RectI> changedRects(const DrawList& before, const DrawList& now, const platform::RectI& surface,
                                          FrameChanges* changes) {
  if (changes) changes->changedNow.assign(now.commands().size(), false), changes->wasAt.clear();
  auto mark = [changes](const DrawGroup& g) {
    if (changes) std::fill_n(changes->changedNow.begin() + g.first, g.count, true);
  };
  std::vector<platform::RectI> changed;
  // Old places are also kept apart for splitUnderLayer, as the new list cannot tell where
  // something used to be.
  auto was = [&changed, changes](const platform::RectI& r) {
    changed.push_back(r);
    if (changes) changes->wasAt.push_back(r);
  };
  std::vector<bool> matched(before.groups().size(), false);
  OldGroups old(before);
  for (const DrawGroup& g : now.groups()) {
    const std::size_t at = old.find(g.key);
    if (at == OldGroups::kNone) {
      changed.push_back(reachOf(now, g));
      mark(g);
      continue;
    }
    matched[at] = true;
    const DrawGroup& o = before.groups()[at];
    // Commands can be compared one by one only when the counts agree, and a new depth can change
    // what covers what even if the commands are equal. Both the old and the new reach are redrawn.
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

// Walks both lists in drawing order, looking only at commands that touch rect. The result is the
// index in now from which drawing must go on: old A B and new A B C give 2, so only C is left to
// draw. New A C B gives nothing, because C meets B.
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

// Finds the lowest changed command that covers rect and separates the changes beneath it from the
// rest. An empty result means no split: no such layer, no change beneath it, or changes that fill
// rect. Stretched copies touching rect must lie inside it, as they do for the rectangles
// changedRects returns.
std::vector<platform::RectI> splitUnderLayer(const DrawList& now, const FrameChanges& changes,
                                             const platform::RectI& rect) {
  const auto& commands = now.commands();
  std::size_t layer = 0;
  while (layer < commands.size() && !(changes.changedNow[layer] && rects::contains(commands[layer].bounds, rect)))
    ++layer;
  if (layer == commands.size()) return {};
  platform::RectI under{0, 0, 0, 0};
  // wasAt carries no drawing order, so old places above the layer count too; that can only make
  // the part larger.
  for (const auto& r : changes.wasAt) under = rects::unite(under, rects::intersect(r, rect));
  for (std::size_t i = 0; i < layer; ++i)
    if (changes.changedNow[i]) under = rects::unite(under, rects::intersect(commands[i].bounds, rect));
  if (rects::empty(under)) return {};
  under = takeInWholeCopies(now, {under}, rect).front();
  if (rects::contains(under, rect)) return {};
  const int right = under.x + under.w, bottom = under.y + under.h;
  // The changed part, then the strips above, below, left and right of it. For a rect of 100 x 100
  // at 0,0 and changes of 20 x 20 at 40,40, the strips are 100 x 40 twice and 40 x 20 twice.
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
