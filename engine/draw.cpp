/*
 * Turns shapes, sprites and text given in scene units into target pixels through px and py. With a
 * draw list set and no off-screen target bound, the result is recorded in that list; otherwise it
 * goes straight to the renderer. Pictures and text end in copy, while curved and slanted shapes
 * and turned sprites gather corners in verts_ and indices_, which flush submits and empties. Those
 * two buffers are shared by the shape methods, so each shape must add its vertices, colour them,
 * then flush before the next one starts.
 */
#include "engine/draw.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/sprite.h"

namespace engine {

namespace {
constexpr std::size_t kTextCacheLimit = 256;

platform::Rgba withAlpha(platform::Rgba c, double alpha) {
  // The result is cut to a whole number, so 255 at alpha 0.5 becomes 127. The clamp keeps an alpha
  // above 1 from wrapping round in eight bits.
  c.a = static_cast<std::uint8_t>(std::clamp(c.a * alpha, 0.0, 255.0));
  return c;
}
platform::Vertex vertexAt(double x, double y) {
  platform::Vertex v;
  v.x = static_cast<float>(x), v.y = static_cast<float>(y);
  return v;
}
constexpr int kMinSegments = 12, kMaxSegments = 96;
int circleSegments(double radiusPixels) {
  // A radius of 50 pixels gives 40 segments; 10 pixels would give 8 and is raised to 12. The clamp
  // also keeps the result within the tables of unitCircle.
  return std::clamp(static_cast<int>(radiusPixels * 0.8), kMinSegments, kMaxSegments);
}

struct CosSin {
  double c, s;
};
// The points round a circle of n segments, worked out once per n: circles are drawn every frame.
const std::vector<CosSin>& unitCircle(int n) {
  // Built on the first call. Tables below kMinSegments stay empty, so n has to come from
  // circleSegments.
  static const auto tables = [] {
    std::vector<std::vector<CosSin>> all(kMaxSegments + 1);
    for (int k = kMinSegments; k <= kMaxSegments; ++k)
      for (int i = 0; i <= k; ++i) {
        // Step k repeats step 0, so a table holds n + 1 points and callers close the circle
        // without wrapping an index.
        const double a = 2 * M_PI * i / k;
        all[k].push_back({std::cos(a), std::sin(a)});
      }
    return all;
  }();
  return tables[n];
}
}  // namespace

void Draw::setTransform(double originX, double originY, double scaleX, double scaleY, double offX, double offY) {
  ox_ = originX, oy_ = originY, sx_ = scaleX, sy_ = scaleY, offx_ = offX, offy_ = offY;
}

// There is room for one saved transform, so begin and end go in pairs and cannot be nested.
void Draw::beginTarget(platform::TextureId target) {
  double now[6] = {ox_, oy_, sx_, sy_, offx_, offy_};
  std::copy(now, now + 6, saved_);
  target_ = target;
  // Recorded copies carry this number, so a picture drawn into again can be told from its earlier
  // content even though its id stays the same.
  ++versions_[target];
  game_.renderer().setTarget(target);
  setTransform(0, 0, 1, 1, 0, 0);
}

void Draw::endTarget() {
  target_ = 0;
  game_.renderer().setTarget(0);
  // Binding a target resets the viewport: a view being drawn gets its own back.
  if (const int view = game_.drawingView(); view >= 0) {
    const auto& v = game_.views()[view];
    game_.renderer().setViewport(v.portX, v.portY, v.portW, v.portH);
  }
  setTransform(saved_[0], saved_[1], saved_[2], saved_[3], saved_[4], saved_[5]);
}

// The flag is kept as well as passed on, because recorded commands store it for their later
// replay.
void Draw::setSmoothing(bool on) {
  smooth_ = on;
  game_.renderer().setSmoothing(on);
}

std::uint32_t Draw::version(platform::TextureId id) const {
  // Looked up without inserting: a texture that was never a target, such as a sprite's, has
  // version 0 and gets no entry.
  auto it = versions_.find(id);
  return it == versions_.end() ? 0 : it->second;
}

void Draw::copy(platform::TextureId texture, const platform::RectI& source, const platform::RectF& dest, bool flipX,
                bool flipY, platform::Rgba tint) {
  ++calls_;
  if (recording()) {
    int w = 0, h = 0;
    // A negative width stands for the whole texture, and only then is its real size needed by the
    // list.
    if (source.w < 0) game_.renderer().textureSize(texture, w, h);
    return list_->copy(texture, version(texture), source, w, h, dest, flipX, flipY, tint, smooth_, viewport_,
                       game_.renderer().textureOpaque(texture));
  }
  game_.renderer().drawTexture(texture, source, dest, 0, 0, 0, flipX, flipY, tint);
}

bool Draw::outsideView(double x0, double y0, double x1, double y1) const {
  // Drawing done at once is not culled here, since viewport_ describes the recorded view and not
  // an off-screen image.
  if (!recording()) return false;
  // One pixel of margin, as far as filtering reaches.
  return std::max(x0, x1) < -1 || std::max(y0, y1) < -1 || std::min(x0, x1) > viewport_.w + 1 ||
         std::min(y0, y1) > viewport_.h + 1;
}

void Draw::sprite(const Sprite* s, int frame, double x, double y, double xscale, double yscale, double angle,
                  platform::Rgba tint, double alpha) {
  if (!s || s->frameCount() == 0 || alpha <= 0 || xscale == 0 || yscale == 0) return;
  // A negative scale puts x0 to the right of x1. The minimum and the absolute difference below
  // restore a proper rectangle, and the mirroring goes into the flip flags.
  const double x0 = px(x - s->xorigin * xscale), x1 = px(x + (s->width() - s->xorigin) * xscale);
  const double y0 = py(y - s->yorigin * yscale), y1 = py(y + (s->height() - s->yorigin) * yscale);
  // A picture out of sight is not drawn, nor read.
  const double reach = angle == 0 ? 0 : std::hypot(x1 - x0, y1 - y0);
  // A turned picture can leave its upright box, so the box grows by its diagonal on each side: 50
  // pixels for a picture of 30 by 40.
  if (outsideView(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach,
                  std::max(y0, y1) + reach))
    return;
  const platform::TextureId tex = s->texture(frame, game_.renderer());
  if (!tex) return;
  platform::RectF dst{static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                      static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
  if (angle == 0) return copy(tex, {0, 0, s->width(), s->height()}, dst, xscale < 0, yscale < 0, withAlpha(tint, alpha));
  // Turned sprites go as two textured triangles: the software renderer maps them directly,
  // where a turned copy would rebuild the picture on every draw.
  const double rad = angle * M_PI / 180.0, c = std::cos(rad), sn = std::sin(rad);
  const double lx[2] = {-s->xorigin * xscale, (s->width() - s->xorigin) * xscale};
  const double ly[2] = {-s->yorigin * yscale, (s->height() - s->yorigin) * yscale};
  const platform::Rgba col = withAlpha(tint, alpha);
  const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& k : corner) {
    // With y growing downwards these signs turn counter-clockwise on screen: at 90 degrees a
    // corner 10 units right of the origin lands 10 units above it. Mirroring is already in lx and
    // ly, so no flip is needed.
    platform::Vertex v = vertexAt(px(x + lx[k[0]] * c + ly[k[1]] * sn), py(y - lx[k[0]] * sn + ly[k[1]] * c));
    v.color = col;
    v.u = static_cast<float>(k[0]), v.v = static_cast<float>(k[1]);
    verts_.push_back(v);
  }
  // Assigned, not appended: the numbers count from vertex 0, which relies on the last flush having
  // emptied verts_.
  indices_ = {0, 1, 2, 0, 2, 3};
  flush(tex);
}

void Draw::spritePart(const Sprite* s, int frame, double left, double top, double w, double h, double x, double y,
                      double xscale, double yscale, platform::Rgba tint, double alpha) {
  if (!s || s->frameCount() == 0 || w <= 0 || h <= 0 || alpha <= 0) return;
  // Signed sizes: a part 20 wide at xscale -1 and a view scale of 2 gives -40, so it reaches 40
  // pixels left of x and is flipped.
  const double dw = w * xscale * sx_, dh = h * yscale * sy_;
  if (outsideView(px(x), py(y), px(x) + dw, py(y) + dh)) return;
  const platform::TextureId tex = s->texture(frame, game_.renderer());
  if (!tex) return;
  // The source is cut to whole pixels while the destination keeps its fractions, so a width of
  // 10.7 stretches 10 pixels over 10.7 units.
  platform::RectI src{static_cast<int>(left), static_cast<int>(top), static_cast<int>(w), static_cast<int>(h)};
  platform::RectF dst{static_cast<float>(std::min(px(x), px(x) + dw)), static_cast<float>(std::min(py(y), py(y) + dh)),
                      static_cast<float>(std::abs(dw)), static_cast<float>(std::abs(dh))};
  copy(tex, src, dst, xscale < 0, yscale < 0, withAlpha(tint, alpha));
}

void Draw::texture(platform::TextureId id, double x, double y, double w, double h, platform::Rgba tint,
                   double alpha) {
  if (!id || alpha <= 0) return;
  platform::RectF dst{static_cast<float>(px(x)), static_cast<float>(py(y)), static_cast<float>(w * sx_),
                      static_cast<float>(h * sy_)};
  copy(id, {0, 0, -1, -1}, dst, false, false, withAlpha(tint, alpha));
}

void Draw::fill(platform::Rgba color, double alpha) {
  const platform::Rgba c = withAlpha(color, alpha);
  // Recolours all gathered vertices, so it must come after the last of them and before flush.
  for (auto& v : verts_) v.color = c;
}

void Draw::flush(platform::TextureId texture) {
  if (recording())
    list_->triangles(texture, version(texture), verts_, indices_, smooth_, viewport_);
  else if (!verts_.empty())
    game_.renderer().drawTriangles(texture, verts_, indices_);
  verts_.clear();
  indices_.clear();
  ++calls_;
}

void Draw::circle(double x, double y, double r, platform::Rgba color, double alpha) {
  const int n = circleSegments(r * sx_);
  const auto& round = unitCircle(n);
  // The centre is vertex 0 and rim point i is vertex i + 1, so each triangle joins the centre to
  // rim points i - 1 and i.
  verts_.push_back(vertexAt(px(x), py(y)));
  for (int i = 0; i <= n; ++i) {
    verts_.push_back(vertexAt(px(x + round[i].c * r), py(y + round[i].s * r)));
    if (i > 0) indices_.insert(indices_.end(), {0, i, i + 1});
  }
  fill(color, alpha);
  flush(0);
}

void Draw::ring(double x, double y, double r, double width, platform::Rgba color, double alpha) {
  const int n = circleSegments(r * sx_);
  // The radius runs along the middle of the band: radius 20 and width 6 cover 17 to 23. A band
  // wider than twice the radius closes into a disc.
  const double ri = std::max(0.0, r - width / 2), ro = r + width / 2;
  const auto& round = unitCircle(n);
  for (int i = 0; i <= n; ++i) {
    const auto [c, sn] = round[i];
    verts_.push_back(vertexAt(px(x + c * ri), py(y + sn * ri)));
    verts_.push_back(vertexAt(px(x + c * ro), py(y + sn * ro)));
    if (i > 0) {
      // Inner points have even numbers and outer ones odd, so b - 2 and b - 1 are the previous
      // pair and b and b + 1 this one.
      const int b = 2 * i;
      indices_.insert(indices_.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
    }
  }
  fill(color, alpha);
  flush(0);
}

void Draw::line(double x1, double y1, double x2, double y2, double width, platform::Rgba color, double alpha) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  // A line without length has no direction to divide by, so it becomes a dot as wide as the line.
  if (len <= 0) return circle(x1, y1, width / 2, color, alpha);
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4 this is (0,
  // 2), which puts the corners at y 2 and -2.
  const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  for (auto [vx, vy] : {std::pair{x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x2 - nx, y2 - ny}, {x2 + nx, y2 + ny}})
    verts_.push_back(vertexAt(px(vx), py(vy)));
  indices_ = {0, 1, 2, 0, 2, 3};
  fill(color, alpha);
  flush(0);
}

// The corners may come in any order, as the minimum and the absolute difference are taken after
// the transform.
void Draw::rect(double x1, double y1, double x2, double y2, platform::Rgba color, double alpha) {
  // A plain fill: far cheaper than triangles on the software renderer.
  const double l = std::min(px(x1), px(x2)), t = std::min(py(y1), py(y2));
  const platform::RectF r{static_cast<float>(l), static_cast<float>(t), static_cast<float>(std::abs(px(x2) - px(x1))),
                          static_cast<float>(std::abs(py(y2) - py(y1)))};
  ++calls_;
  if (recording()) return list_->fill(r, withAlpha(color, alpha), viewport_);
  game_.renderer().fillRect(r, withAlpha(color, alpha));
}

void Draw::roundRect(double x1, double y1, double x2, double y2, double radius, platform::Rgba color, double alpha) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // The swaps above must come first, or the upper limit could be negative. In a box of 100 by 20 a
  // radius of 30 becomes 10, which makes the short ends half circles.
  radius = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
  // Cut into bands across, top to bottom, each a pair of triangles between a point on the left
  // corners and the point at the same height on the right ones: the software renderer tests every
  // pixel of a triangle's box, and a fan from the middle would give each triangle a box of half
  // the shape.
  const int per = std::max(3, circleSegments(radius * sx_) / 4);
  for (int half = 0; half < 2; ++half) {
    const double cy = half == 0 ? y1 + radius : y2 - radius;
    for (int i = 0; i <= per; ++i) {
      const double a = M_PI / 2 * i / per;  // from the top (or the side) round the corner
      // The upper half runs from the top edge to the sides and the lower half from the sides to
      // the bottom edge, so the levels go steadily down. The band joining the halves forms the
      // straight sides.
      const double dx = radius * (half == 0 ? std::sin(a) : std::cos(a));
      const double dy = radius * (half == 0 ? -std::cos(a) : std::sin(a));
      verts_.push_back(vertexAt(px(x1 + radius - dx), py(cy + dy)));
      verts_.push_back(vertexAt(px(x2 - radius + dx), py(cy + dy)));
    }
  }
  const int levels = static_cast<int>(verts_.size()) / 2;
  for (int k = 0; k + 1 < levels; ++k) {
    const int l = 2 * k, r = l + 1;
    indices_.insert(indices_.end(), {l, r, r + 2, l, r + 2, l + 2});
  }
  fill(color, alpha);
  flush(0);
}

void Draw::polygon(const std::vector<platform::Vertex>& fan, platform::Rgba color, double alpha) {
  if (fan.size() < 3) return;
  // Only the positions are used; colours and texture coordinates of the given points are dropped.
  // The fan spreads from the first point, so that point must see the whole outline, as in a convex
  // shape.
  for (const auto& v : fan) verts_.push_back(vertexAt(px(v.x), py(v.y)));
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
  fill(color, alpha);
  flush(0);
}

void Draw::arrow(double x1, double y1, double x2, double y2, double headSize, double width, platform::Rgba color,
                 double alpha) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  // A head of 20 on an arrow 12 long shrinks to 12, so its base does not fall behind the start.
  const double head = std::min(headSize, len);
  // The shaft ends halfway into the head: it overlaps the base, and its square end stays short of
  // the tip.
  line(x1, y1, x2 - ux * head * 0.5, y2 - uy * head * 0.5, width, color, alpha);
  const double bx = x2 - ux * head, by = y2 - uy * head;
  polygon({vertexAt(x2, y2), vertexAt(bx - uy * head / 2, by + ux * head / 2),
           vertexAt(bx + uy * head / 2, by - ux * head / 2)},
          color, alpha);
}

// The returned entry stays valid until it is evicted or the cache is released, so use it before
// asking for another text.
const Draw::TextEntry* Draw::textTexture(const std::string& utf8, const TextLook& look, int pixelSize) {
  // Bold text "Hi" at 32 pixels without a width limit has the key 32b/0/Hi. The colour is left out
  // because text() applies it as a tint, so one picture serves several colours.
  const std::string key = std::to_string(pixelSize) + (look.bold ? "b" : "") + (look.italic ? "i" : "") + "/" +
                          std::to_string(look.maxWidth) + "/" + utf8;
  auto it = textCache_.find(key);
  if (it != textCache_.end() && game_.renderer().textureValid(it->second.texture)) {
    it->second.lastUse = ++textUses_;
    return &it->second;
  }
  platform::Image img;
  platform::TextStyle style{pixelSize, look.bold, look.italic, static_cast<int>(look.maxWidth * sx_)};
  if (!game_.renderer().renderText(utf8, style, img)) return nullptr;
  if (textCache_.size() >= kTextCacheLimit) {  // drop the least recently used
    // Each hit or new entry takes the next value of textUses_, so the smallest lastUse is the
    // entry untouched for longest.
    auto oldest = std::min_element(textCache_.begin(), textCache_.end(),
                                   [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
    game_.renderer().destroyTexture(oldest->second.texture);
    textCache_.erase(oldest);
  }
  TextEntry e{game_.renderer().createTexture(img), img.w, img.h, ++textUses_};
  return &(textCache_[key] = e);
}

void Draw::measureText(const std::string& utf8, const TextLook& look, double& w, double& h) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(look.size * sy_)));
  const TextEntry* t = textTexture(utf8, look, pixelSize);
  // Back from rendered pixels to scene units: size 32 at scale 1.5 is rendered at 48, so a picture
  // 96 pixels wide measures 64. A failed rendering measures 0 by 0.
  const double k = look.size / double(pixelSize);
  w = t ? t->w * k : 0;
  h = t ? t->h * k : 0;
}

void Draw::text(double x, double y, const std::string& utf8, const TextLook& look, double alpha) {
  if (utf8.empty()) return;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(look.size * sy_)));
  const TextEntry* t = textTexture(utf8, look, pixelSize);
  if (!t) return;
  // texture() multiplies by the scale again, so dividing here shows the rendered text pixel for
  // pixel. For x 100 and w 40, left is 100, 80 or 60 for Left, Centre and Right.
  const double w = t->w / sx_, h = t->h / sy_;
  const double left = look.halign == HAlign::Left ? x : look.halign == HAlign::Centre ? x - w / 2 : x - w;
  const double top = look.valign == VAlign::Top ? y : look.valign == VAlign::Middle ? y - h / 2 : y - h;
  texture(t->texture, left, top, w, h, look.color, alpha);
}

void Draw::releaseTextCache() {
  // The entries hold bare ids, so the textures must be destroyed before the map forgets them.
  for (auto& [key, e] : textCache_) game_.renderer().destroyTexture(e.texture);
  textCache_.clear();
}

}  // namespace engine
