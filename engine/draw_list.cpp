/*
 * Records fills, texture copies and triangle meshes as commands sorted into groups, so that one
 * list can be compared with another and a command can be drawn later. The recording calls work out
 * which surface pixels a command can touch and pass it to push(), which files it under the latest
 * group. Triangle commands hold only offsets into vertex and index arrays shared by the whole
 * list, so a command has meaning only together with the list that owns it.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/surface_rects.h"

namespace engine {

namespace {

// Every pixel a shape between these corners can touch, one more on each side for filtering.
platform::RectI reach(float x0, float y0, float x1, float y1, const platform::RectI& viewport) {
  // Rounding goes outwards before the extra pixel: x from 2.3 to 5.5 gives l = 1 and r = 7. The
  // corners are relative to the viewport, so its origin is added to get surface pixels, and the
  // result is clipped to it.
  const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
  const int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
  const platform::RectI inPort{viewport.x + l, viewport.y + t, r - l, b - t};
  return rects::intersect(inPort, viewport);
}

bool sameVertex(const platform::Vertex& a, const platform::Vertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameRgba(platform::Rgba a, platform::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameRectI(const platform::RectI& a, const platform::RectI& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool sameRectF(const platform::RectF& a, const platform::RectF& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void DrawList::clear() {
  // Clearing a vector keeps its capacity, so a list that is refilled again and again soon stops
  // allocating.
  commands_.clear();
  groups_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::beginGroup(std::uint64_t key, double depth) {
  // Only the last group can be empty, because a new one drops an empty predecessor. A group opened
  // last and never drawn into stays, so readers of groups() can meet a count of 0.
  if (!groups_.empty() && groups_.back().count == 0) groups_.pop_back();  // it drew nothing
  groups_.push_back({key, depth, static_cast<std::uint32_t>(commands_.size()), 0});
}

void DrawList::append(const DrawList& from, const DrawCommand& c) {
  DrawCommand copy = c;
  if (c.kind == DrawCommand::Kind::Triangles) {
    // The offsets must point into this list's arrays, so they are taken before the insertion. The
    // index values are copied unchanged, since they count from the command's own first vertex. The
    // source must be a different list: a vector cannot insert a range of itself.
    copy.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    copy.firstIndex = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), from.vertices_.begin() + c.firstVertex,
                     from.vertices_.begin() + c.firstVertex + c.vertexCount);
    indices_.insert(indices_.end(), from.indices_.begin() + c.firstIndex, from.indices_.begin() + c.firstIndex + c.indexCount);
  }
  push(copy);
}

DrawCommand& DrawList::push(DrawCommand c) {
  // A command drawn before any beginGroup() gets a group with key 0 and depth 0, so each command
  // belongs to exactly one group and a group's commands lie side by side from its first.
  if (groups_.empty()) beginGroup(0, 0);
  commands_.push_back(c);
  ++groups_.back().count;
  return commands_.back();
}

void DrawList::fill(const platform::RectF& rect, platform::Rgba color, const platform::RectI& viewport) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fill;
  c.dest = rect;
  c.color = color;
  c.viewport = viewport;
  c.bounds = reach(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, viewport);
  c.opaque = color.a == 255;
  push(c);
}

void DrawList::copy(platform::TextureId texture, std::uint32_t version, const platform::RectI& source, int textureW,
                    int textureH, const platform::RectF& dest, bool flipX, bool flipY, platform::Rgba tint,
                    bool smooth, const platform::RectI& viewport, bool opaqueTexture) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Copy;
  // Both conditions matter: a tint alpha below 255 lets the pixels beneath show through even when
  // the texture itself is opaque.
  c.opaque = opaqueTexture && tint.a == 255;
  c.texture = texture, c.version = version;
  c.source = source, c.dest = dest;
  c.flipX = flipX, c.flipY = flipY, c.smooth = smooth;
  c.color = tint;
  c.viewport = viewport;
  c.bounds = reach(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h, viewport);
  const int sw = source.w < 0 ? textureW : source.w, sh = source.w < 0 ? textureH : source.h;
  // A 64 by 32 source drawn unflipped at 64 by 32 maps pixel to pixel and may be clipped; at 65 by
  // 32 it is stretched and must be drawn whole.
  c.whole = flipX || flipY || dest.w != static_cast<float>(sw) || dest.h != static_cast<float>(sh);
  push(c);
}

void DrawList::triangles(platform::TextureId texture, std::uint32_t version,
                         const std::vector<platform::Vertex>& vertices, const std::vector<int>& indices, bool smooth,
                         const platform::RectI& viewport) {
  // The bounds below start from the first vertex, so an empty mesh has to leave here; it records
  // nothing.
  if (vertices.empty()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Triangles;
  c.texture = texture, c.version = version, c.smooth = smooth;
  c.viewport = viewport;
  c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  c.vertexCount = static_cast<std::uint32_t>(vertices.size());
  c.firstIndex = static_cast<std::uint32_t>(indices_.size());
  c.indexCount = static_cast<std::uint32_t>(indices.size());
  float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
  for (const auto& v : vertices) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  c.bounds = reach(x0, y0, x1, y1, viewport);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  push(c);
}

bool DrawList::covers(const DrawCommand& c, const platform::RectI& rect) {
  if (!c.opaque || c.kind == DrawCommand::Kind::Triangles) return false;
  // In surface pixels, a pixel of margin kept for the rounding of fractional edges.
  const float l = c.viewport.x + c.dest.x, t = c.viewport.y + c.dest.y;
  // The margin shrinks the area, the opposite of reach(), so that a partly covered edge never
  // counts as hidden. A destination from 10 to 30 gives a left edge of 11 and a width of 30 - 10 -
  // 2 = 18, thus covers 11 up to 29.
  const platform::RectI inner = rects::intersect(
      {static_cast<int>(std::ceil(l)) + 1, static_cast<int>(std::ceil(t)) + 1,
       static_cast<int>(std::floor(l + c.dest.w)) - static_cast<int>(std::ceil(l)) - 2,
       static_cast<int>(std::floor(t + c.dest.h)) - static_cast<int>(std::ceil(t)) - 2},
      c.viewport);
  return rects::contains(inner, rect);
}

std::size_t DrawList::topCover(const platform::RectI& rect) const {
  // Later commands lie on top, so the search runs from the end. The counter stays one above the
  // index because an unsigned index could not go below 0 to end the loop.
  for (std::size_t i = commands_.size(); i > 0; --i)
    if (covers(commands_[i - 1], rect)) return i - 1;
  return commands_.size();
}

bool DrawList::same(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const {
  // The version makes a copy of an off-screen image differ once that image has been redrawn,
  // though its texture id is unchanged.
  if (a.kind != b.kind || a.texture != b.texture || a.version != b.version || a.smooth != b.smooth ||
      a.flipX != b.flipX || a.flipY != b.flipY || !sameRgba(a.color, b.color) || !sameRectI(a.viewport, b.viewport))
    return false;
  if (a.kind != DrawCommand::Kind::Triangles) return sameRectF(a.dest, b.dest) && sameRectI(a.source, b.source);
  if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
  // Contents are compared rather than offsets, as equal meshes may sit at different places in the
  // two lists. Equal index counts, checked above, keep std::equal within the other list's array.
  for (std::uint32_t i = 0; i < a.vertexCount; ++i)
    if (!sameVertex(vertices_[a.firstVertex + i], other.vertices_[b.firstVertex + i])) return false;
  return std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                    other.indices_.begin() + b.firstIndex);
}

void DrawList::replay(const DrawCommand& c, platform::Renderer& r, platform::RectI& viewport, bool& smooth) const {
  // The caller's viewport and smooth mirror the renderer's state across calls, which saves
  // repeated changes. They must match the renderer's real state before the first call, or a needed
  // change is skipped.
  if (!sameRectI(viewport, c.viewport)) {
    viewport = c.viewport;
    r.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  }
  if (smooth != c.smooth) r.setSmoothing(smooth = c.smooth);
  switch (c.kind) {
    case DrawCommand::Kind::Fill:
      r.fillRect(c.dest, c.color);
      break;
    case DrawCommand::Kind::Copy:
      r.drawTexture(c.texture, c.source, c.dest, 0, 0, 0, c.flipX, c.flipY, c.color);
      break;
    case DrawCommand::Kind::Triangles:
      // The renderer takes whole vectors, so the command's slice is copied into scratch buffers
      // reused between calls. They are shared by calls on the same list, so two threads must not
      // replay it at once.
      replayVertices_.assign(vertices_.begin() + c.firstVertex, vertices_.begin() + c.firstVertex + c.vertexCount);
      replayIndices_.assign(indices_.begin() + c.firstIndex, indices_.begin() + c.firstIndex + c.indexCount);
      r.drawTriangles(c.texture, replayVertices_, replayIndices_);
      break;
  }
}

void DrawList::swap(DrawList& other) noexcept {
  // The replay buffers are left out, because each triangle replay refills them before use.
  commands_.swap(other.commands_);
  groups_.swap(other.groups_);
  vertices_.swap(other.vertices_);
  indices_.swap(other.indices_);
}

}  // namespace engine
