/*
 * Builds the tracing stage's sprites by name: generate() tries the fixed names, then reads a
 * letter name's parts. The fixed sprites are painted at once, while a letter sprite only remembers
 * its stroke file, scales and colour and paints a frame when asked. Each such frame goes from the
 * file's lines to a distance field and from there to pixel coverage. Groove and outline share that
 * field through the game's LetterFieldCache, so painting one straight after the other computes it
 * once. addTraceArt() must have registered generate() with the catalogue for these names to be
 * served.
 */
#include "tracing/strokes/trace_art.h"

#include <algorithm>
#include <cmath>

#include "art/canvas.h"
#include "art/catalogue.h"
#include "art/learn_paint.h"
#include "content/alphabet.h"
#include "core/session.h"
#include "tracing/strokes/stroke_geometry.h"

namespace tracing {

namespace {

using art::learn_paint::mix;
using art::learn_paint::withAlpha;
using platform::Rgba;
namespace st = art::style;

struct LetterName {
  bool uppercase = true, background = false;
  std::string code;
};

// Takes apart what letterSpriteName() joins, so the two must change together.
// "spr_trace_smallbg_en" leaves "smallbg_en", which only "smallbg_" fits: lowercase, background,
// code "en". The underscore ending each kind keeps "big_" from matching "bigbg_". A code without
// letters gives nothing.
std::optional<LetterName> parseLetterName(engine::Game& game, const std::string& name) {
  constexpr std::string_view kPrefix = "spr_trace_";
  if (name.rfind(kPrefix, 0) != 0) return std::nullopt;
  const std::string rest = name.substr(kPrefix.size());
  for (const char* kind : {"big_", "small_", "bigbg_", "smallbg_"}) {
    const std::string k = kind;
    if (rest.rfind(k, 0) != 0) continue;
    LetterName n{k[0] == 'b', k.find("bg") != std::string::npos, rest.substr(k.size())};
    if (content::getAlphabetSize(game, n.code) <= 0) return std::nullopt;
    return n;
  }
  return std::nullopt;
}

// Squared, so the nearest of many segments costs one square root a pixel, not one a segment.
double squaredSegmentDistance(double px, double py, Point a, double dx, double dy, double inverseLength2) {
  // t is clamped so that beyond either end the distance is to the end point. A segment of no
  // length comes with an inverse of 0, which makes t 0 and measures to a.
  const double t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) * inverseLength2, 0.0, 1.0);
  const double ex = px - a.x - t * dx, ey = py - a.y - t * dy;
  return ex * ex + ey * ey;
}

double coverage(double distance, double radius) { return std::clamp(radius - distance + 0.5, 0.0, 1.0); }

// The paint callback holds copies and the cache pointer, not the game. Path, scales and colour are
// therefore those of the moment the sprite was made; a later change of the session's outline
// colour does not reach it.
std::unique_ptr<engine::Sprite> letterSprite(engine::Game& game, const std::string& name, const LetterName& n) {
  const std::string path = strokesDir(game) + "/" + strokeFileName(n.code, n.uppercase);
  const std::string code = n.code;
  const bool background = n.background;
  const Rgba color = background ? kGrooveColor : core::session(game).trace_outline_color;
  // Painted one frame at a time, when first drawn: a scene shows one letter of the alphabet.
  // The sprites live in the game's library, which goes after its services have stopped painting.
  LetterFieldCache* cache = &game.service<LetterFieldCache>();
  const int letters = content::getAlphabetSize(game, code);
  std::vector<double> scales;  // taken now: the records are a service too
  for (int figure = 0; figure < letters; ++figure) scales.push_back(letterScale(game, code, figure));
  return engine::Sprite::onDemand(name, letters, kLetterSpriteW, kLetterSpriteH,
                                  [path, scales, background, color, cache](int figure, platform::Image& out) {
                                    // Read again for each frame painted. A missing file or a
                                    // figure without lines gives a fully transparent frame, not a
                                    // failure.
                                    auto file = StrokeFile::read(path);
                                    const auto lines = file ? file->figure(figure) : std::vector<Line>{};
                                    const double scale =
                                        figure >= 0 && figure < static_cast<int>(scales.size()) ? scales[figure] : 1;
                                    out = paintLetter(lines, scale, background, color, cache);
                                    return true;
                                  });
}

std::unique_ptr<engine::Sprite> star(const std::string& name) {
  constexpr int kS = 112;
  art::Canvas c(kS, kS);
  // Translucent discs of radius 50, 44, 38 and 32 overlap, so the halo grows denser towards the
  // middle.
  for (int k = 4; k >= 1; --k) c.circle(kS / 2.0, kS / 2.0, 26 + k * 6, withAlpha(st::kWhite, 36));
  art::learn_paint::star(c, kS / 2.0, kS / 2.0 + 2, 50, 22, withAlpha(st::kInk, 120));
  art::learn_paint::star(c, kS / 2.0, kS / 2.0, 48, 21, st::kGold);
  art::learn_paint::star(c, kS / 2.0, kS / 2.0 - 3, 36, 15, mix(st::kSun, st::kWhite, 0.35));
  c.circle(kS / 2.0 - 10, kS / 2.0 - 12, 5, withAlpha(st::kWhite, 220));
  return art::learn_paint::centredSprite(name, {c.take()});
}

// A warm orange board, lighter where the three letters stand, sprinkled with faint stars. It is
// taller than the scene so that tall screens see more board, not an edge.
std::unique_ptr<engine::Sprite> board(const std::string& name) {
  constexpr int kW = 1024, kH = 768;
  constexpr double kSceneTop = (kH - 576) / 2.0;
  const Rgba top{255, 183, 94, 255}, low{255, 146, 46, 255};
  art::Canvas c(kW, kH);
  c.roundRectGradient(0, 0, kW, kH, 0, top, low);
  for (int k = 0; k < 3; ++k) {
    // In the 1024-wide board the centres fall at x 181, 512 and 843, and at y 96 + 288 = 384, the
    // board's middle.
    const double cx = bm_get_shift(k, kW), cy = kSceneTop + 288;
    for (int ring = 24; ring >= 1; --ring) c.circle(cx, cy, 60 + ring * 7, withAlpha(st::kWhite, 6));
  }
  // The fixed seed scatters the same stars each time the board is painted. The unsigned product
  // wraps at 32 bits by design, and the upper 24 bits are scaled to 0 up to, but not including,
  // range.
  std::uint32_t seed = 7;
  auto next = [&seed](double range) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / double(1u << 24) * range;
  };
  for (int k = 0; k < 46; ++k) {
    const double x = next(kW), y = next(kH), r = 5 + next(9);
    art::learn_paint::star(c, x, y, r, r * 0.45, withAlpha(st::kWhite, 46));
  }
  auto s = engine::Sprite::fromImages(name, {c.take()}, kW / 2.0, kH / 2.0);
  return s;
}

std::unique_ptr<engine::Sprite> dot(const std::string& name) {
  constexpr int kS = 20;
  // The order is the frame order the editor's dot relies on: first point, last point, any other.
  const Rgba fills[] = {st::kGreen, st::kRed, st::kWhite};
  std::vector<platform::Image> frames;
  for (const Rgba fill : fills) {
    art::Canvas c(kS, kS);
    c.circle(kS / 2.0, kS / 2.0, 9, st::kInk);
    c.circle(kS / 2.0, kS / 2.0, 7, fill);
    frames.push_back(c.take());
  }
  return art::learn_paint::centredSprite(name, std::move(frames));
}

// A rounded button with a label; text needs the platform's renderer.
platform::Image labelButton(engine::Game& game, int w, int h, Rgba fill, const std::string& label) {
  // The face ends 4 pixels above the bottom and the shadow starts 3 pixels lower than the face, so
  // the shadow shows beneath it. The label is centred on the face, not on the whole picture.
  art::Canvas c(w, h);
  c.roundRect(0, 3, w, h - 3, 12, st::kShadow);
  c.roundRect(0, 0, w, h - 4, 12, st::kInk);
  c.roundRect(3, 3, w - 6, h - 10, 10, fill);
  c.text(game.renderer(), label, 22, true, w / 2.0, (h - 4) / 2.0, st::kWhite);
  return c.take();
}

std::unique_ptr<engine::Sprite> saveButton(engine::Game& game, const std::string& name) {
  return engine::Sprite::fromImages(name, {labelButton(game, 100, 48, st::kGreen, "Save")}, 0, 0);
}

std::unique_ptr<engine::Sprite> modeButtons(engine::Game& game, const std::string& name) {
  auto s = engine::Sprite::fromImages(
      name, {labelButton(game, 110, 48, st::kBlue, "Reload"), labelButton(game, 110, 48, st::kOrange, "Trace")}, 55, 24);
  return s;
}

std::unique_ptr<engine::Sprite> generate(engine::Game& game, const std::string& name) {
  if (name == kStarSprite) return star(name);
  if (name == kDotSprite) return dot(name);
  if (name == kSaveSprite) return saveButton(game, name);
  if (name == kModeButtonSprite) return modeButtons(game, name);
  if (name == kBoardSprite) return board(name);
  // Comes last because it looks up an alphabet. A name that fits nothing here yields null.
  if (auto n = parseLetterName(game, name)) return letterSprite(game, name, *n);
  return nullptr;
}

}  // namespace

std::string letterSpriteName(bool uppercase, bool background, const std::string& code) {
  return std::string("spr_trace_") + (uppercase ? "big" : "small") + (background ? "bg" : "") + "_" + code;
}

double letterScale(engine::Game& game, const std::string& code, int figure) {
  // Letter records count from 1, figures from 0. A letter without a record is drawn at full size.
  const core::LetterRecord* l = content::letterRecord(game, code, figure + 1);
  return l ? l->traceScale : 1;
}

namespace {

// Exact comparison is enough, since the same file text parses to the same numbers. Lines of
// different length or number compare unequal.
bool sameLines(const std::vector<Line>& a, const std::vector<Line>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Line& p, const Line& q) {
    return std::equal(p.begin(), p.end(), q.begin(), q.end(),
                      [](const Point& u, const Point& v) { return u.x == v.x && u.y == v.y; });
  });
}

}  // namespace

// Holds one field only: a call with other lines, scale or reach overwrites it. The reference
// returned is to the member itself, so it is good only until the next such call or release().
std::vector<float>& LetterFieldCache::field(const std::vector<Line>& lines, double scale, double reach, bool& reused) {
  std::vector<float>& field = field_;
  // reach belongs to the key because pixels farther away are never measured. After release() the
  // empty field forces a refill even though the old lines are still stored.
  reused = !field.empty() && scale == scale_ && reach == reach_ && sameLines(lines, lines_);
  if (reused) return field;
  // The huge value marks a pixel no segment comes near, and loses to any real distance in the min
  // below.
  field.assign(static_cast<std::size_t>(kLetterSpriteW) * kLetterSpriteH, 1e18f);
  const double ox = kLetterSpriteW / 2.0, oy = kLetterSpriteH / 2.0;
  for (const Line& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Divided by the scale because the sprite is drawn multiplied by it: at scale 0.8 a point 80
      // right of the centre is painted 100 right and appears at 80 again.
      const Point a{line[i].x / scale + ox, line[i].y / scale + oy};
      // The last point is paired with itself, so a line of a single point still paints a round
      // dot.
      const Point b = i + 1 < line.size() ? Point{line[i + 1].x / scale + ox, line[i + 1].y / scale + oy} : a;
      // Only the segment's box, widened by reach and cut to the frame, is visited, which keeps
      // long letters cheap.
      const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x) - reach));
      const int x1 = std::min(kLetterSpriteW - 1, static_cast<int>(std::max(a.x, b.x) + reach));
      const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y) - reach));
      const int y1 = std::min(kLetterSpriteH - 1, static_cast<int>(std::max(a.y, b.y) + reach));
      const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
      const double inverse = length2 > 0 ? 1 / length2 : 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          float& d = field[static_cast<std::size_t>(y) * kLetterSpriteW + x];
          // Measured from the pixel's centre. Keeping the minimum merges crossing strokes into one
          // shape, so a translucent groove is no darker where they overlap.
          d = std::min(d, static_cast<float>(squaredSegmentDistance(x + 0.5, y + 0.5, a, dx, dy, inverse)));
        }
    }
  }
  lines_ = lines, scale_ = scale, reach_ = reach;
  return field;
}

platform::Image paintLetter(const std::vector<Line>& lines, double scale, bool background, Rgba color,
                            LetterFieldCache* cache) {
  art::Canvas c(kLetterSpriteW, kLetterSpriteH);
  // scale is a divisor and must be above 0. At 0.5 the groove radius is 52 sprite pixels, 26 once
  // drawn. Coverage ends half a pixel beyond the radius, so a reach of 2 more cuts nothing off.
  const double radius = kGrooveRadius / scale, rim = kOutlineWidth / scale, reach = radius + 2;
  LetterFieldCache fresh;
  if (!cache) cache = &fresh;
  bool reused = false;
  std::vector<float>& field = cache->field(lines, scale, reach, reused);
  for (int y = 0; y < kLetterSpriteH; ++y)
    for (int x = 0; x < kLetterSpriteW; ++x) {
      const double d2 = field[static_cast<std::size_t>(y) * kLetterSpriteW + x];
      if (d2 >= reach * reach) continue;  // covered by nothing
      const double d = std::sqrt(d2);
      // The outline is the full disc minus a smaller one, so the rim lies inside the groove's
      // edge. At scale 1, distance 24 gives 1 - 0 = 1 and distance 10 gives 1 - 1 = 0.
      const double cover = background ? coverage(d, radius) : coverage(d, radius) - coverage(d, radius - rim);
      if (cover > 0) c.blendPixel(x, y, color, cover);
    }
  // A reused field has served both pictures, so its memory is given back. This empties field too,
  // which must not be read afterwards.
  if (reused) cache->release();
  return c.take();
}

void addTraceArt(engine::Game& game) { game.service<art::Catalogue>().addGenerator(generate); }

}  // namespace tracing
