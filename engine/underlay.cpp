/*
 * Keeps pictures of the unchanged drawing beneath places that change, so that a redraw can copy
 * one picture instead of replaying many commands. draw() looks for a kept area that holds the
 * rectangle and whose commands still match the list. If there is none, remember() stores the
 * commands, and a later draw() paints them once they are found to match.
 */
#include "engine/underlay.h"

#include <algorithm>

#include "engine/surface_rects.h"

namespace engine {

// Returns the index just past the last matching command, or 0 for no match. Commands outside the
// area are skipped: if 2 and 4 match the two kept ones and 3 lies elsewhere, the result is 5.
std::size_t Underlays::matches(const DrawList& list, const Kept& k) const {
  const auto& commands = list.commands();
  const auto& kept = k.under.commands();
  std::size_t i = list.topCover(k.area), n = 0;
  for (; i < commands.size() && n < kept.size(); ++i) {
    if (!rects::overlap(commands[i].bounds, k.area)) continue;
    if (!list.same(commands[i], k.under, kept[n])) return 0;
    ++n;
  }
  return n == kept.size() && n > 0 ? i : 0;
}

bool Underlays::paint(Kept& k, platform::Renderer& r) {
  k.picture = r.createOpaqueTarget(k.area.w, k.area.h);
  if (!k.picture) return false;
  r.setTarget(k.picture);
  // Commands carry surface positions; moving the origin makes the area's corner land at the
  // picture's corner.
  r.setOrigin(k.area.x, k.area.y);
  r.setClip(&k.area);
  platform::RectI viewport{-1, -1, -1, -1};
  bool smooth = true;
  r.setSmoothing(smooth);
  for (const DrawCommand& c : k.under.commands()) k.under.replay(c, r, viewport, smooth);
  r.setClip(nullptr);
  r.setOrigin(0, 0);
  r.setTarget(0);
  return true;
}

bool Underlays::draw(const DrawList& list, const std::vector<bool>& changed, const platform::RectI& rect,
                     const platform::RectI& surface, platform::Renderer& r, std::size_t& next) {
  for (Kept& k : kept_) {
    if (!rects::contains(k.area, rect)) continue;
    const std::size_t past = matches(list, k);
    if (past == 0) continue;
    // The entry stays when painting fails, and the caller draws everything itself.
    if ((!k.picture || !r.textureValid(k.picture)) && !paint(k, r)) return false;
    k.lastUse = ++uses_;
    r.setViewport(surface.x, surface.y, surface.w, surface.h);
    r.setClip(&rect);
    // The source is relative to the kept area: with the area at x 90 and the rectangle at 100,
    // copying starts at 10.
    r.drawTexture(k.picture, {rect.x - k.area.x, rect.y - k.area.y, rect.w, rect.h},
                  {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                   static_cast<float>(rect.h)},
                  0, 0, 0, false, false, {255, 255, 255, 255});
    next = past;
    return true;
  }
  remember(list, changed, rect, surface, r);
  return false;
}

void Underlays::remember(const DrawList& list, const std::vector<bool>& changed, const platform::RectI& rect,
                         const platform::RectI& surface, platform::Renderer& r) {
  // The margin lets a change that has moved a little still lie inside the kept area next time.
  const platform::RectI area =
      rects::intersect({rect.x - kMargin, rect.y - kMargin, rect.w + 2 * kMargin, rect.h + 2 * kMargin}, surface);
  // Big changes (a glide, a new scene) are drawn as they come. A trail drawn over a letter, its hand
  // moving, reaches over a good part of the screen and still keeps its still layers beneath.
  if (static_cast<long>(area.w) * area.h * kLargest > static_cast<long>(surface.w) * surface.h) return;
  const auto& commands = list.commands();
  Kept k;
  k.area = area;
  // Stops at the first changed command, even if still ones follow, because those are drawn above
  // it.
  for (std::size_t i = list.topCover(area); i < commands.size(); ++i) {
    if (!rects::overlap(commands[i].bounds, area)) continue;
    if (changed[i]) break;
    k.under.append(list, commands[i]);
  }
  // One command under the change is drawn as cheaply as its picture would be.
  if (k.under.commands().size() < 2) return;
  if (kept_.size() >= kMost) {
    auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                   [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
    if (oldest->picture) r.destroyTexture(oldest->picture);
    kept_.erase(oldest);
  }
  // No picture is painted yet, so a place that changes only once costs no texture.
  k.lastUse = ++uses_;
  kept_.push_back(std::move(k));
}

void Underlays::clear(platform::Renderer& r) {
  for (Kept& k : kept_)
    if (k.picture) r.destroyTexture(k.picture);
  kept_.clear();
}

// Counts painted entries only, not those that are merely remembered.
int Underlays::pictures() const {
  return static_cast<int>(std::count_if(kept_.begin(), kept_.end(), [](const Kept& k) { return k.picture != 0; }));
}

}  // namespace engine
