// Generated art of stage three (match the pictures): the doorway and its double door, the marks of
// the answers, the clapping hands and the candies they throw.
#include <algorithm>
#include <cmath>

#include "art/catalogue.h"
#include "art/learn_art.h"
#include "art/learn_paint.h"

namespace art {

namespace {

namespace st = art::style;
using learn_paint::mix;
using learn_paint::withAlpha;
using platform::Rgba;

constexpr Rgba kWood{176, 110, 66, 255};
constexpr Rgba kWoodDark{128, 76, 44, 255};
constexpr Rgba kWall{255, 236, 214, 255};  // inside the doorway, behind the pictures
constexpr Rgba kSkin{255, 213, 170, 255};

// Drawn at its size in scene units: the opening, then the posts and the lintel around it.
constexpr int kOpeningW = kDoorwayWidth - 2 * kDoorPost, kOpeningH = kDoorwayHeight - kDoorPost - kDoorSill;

std::unique_ptr<engine::Sprite> doorway(const std::string& name) {
  Canvas c(kDoorwayWidth, kDoorwayHeight);
  const double px = kDoorPost, py = kDoorPost;
  c.roundRect(4, 4 + st::kShadowOffset, kDoorwayWidth - 8, kDoorwayHeight - 8, 26, st::kShadow);
  c.roundRect(4, 4, kDoorwayWidth - 8, kDoorwayHeight - 8, 26, st::kInk);
  c.roundRect(4 + st::kOutline, 4 + st::kOutline, kDoorwayWidth - 8 - 2 * st::kOutline,
              kDoorwayHeight - 8 - 2 * st::kOutline, 22, kWood);
  // Wood grain along the posts and the lintel.
  for (int k = 0; k < 3; ++k) {
    const double off = 12 + k * 7;
    c.line(off, 40, off, kDoorwayHeight - 40, 2, withAlpha(kWoodDark, 120));
    c.line(kDoorwayWidth - off, 40, kDoorwayWidth - off, kDoorwayHeight - 40, 2, withAlpha(kWoodDark, 120));
    c.line(60, off, kDoorwayWidth - 60, off, 2, withAlpha(kWoodDark, 120));
  }
  c.roundRect(px - 4, py - 4, kOpeningW + 8, kOpeningH + 8, 16, st::kInk);
  c.roundRectGradient(px, py, kOpeningW, kOpeningH, 12, kWall, mix(kWall, st::kOrange, 0.25));
  // A soft lamp glow on the back wall.
  for (int k = 6; k >= 1; --k)
    c.circle(kDoorwayWidth / 2.0, py + 10, 60 + k * 30, withAlpha(st::kWhite, 26));
  return learn_paint::centredSprite(name, {c.take()});
}

// The two leaves of the door swing towards the child: frame 0 closed, 5 open against the posts.
std::unique_ptr<engine::Sprite> door(const std::string& name) {
  constexpr int kFrames = 6;
  const double leafW = kOpeningW / 2.0, top = kDoorPost, bottom = kDoorPost + kOpeningH;
  std::vector<platform::Image> frames;
  for (int f = 0; f < kFrames; ++f) {
    Canvas c(kDoorwayWidth, kDoorwayHeight);
    const double turn = f * (M_PI / 2) / (kFrames - 1);
    const double w = std::max(6.0, leafW * std::cos(turn));  // the leaf as seen, foreshortened
    const double rise = 26 * std::sin(2 * turn);             // its free edge comes closer, then folds back flat
    for (int side : {-1, 1}) {
      const double hinge = side < 0 ? kDoorPost : kDoorPost + kOpeningW;
      const double edge = hinge - side * w;
      double leaf[8] = {hinge, top, edge, top - rise, edge, bottom + rise, hinge, bottom};
      double rim[8] = {hinge, top - 5, edge - side * 5, top - rise - 5, edge - side * 5, bottom + rise + 5,
                       hinge, bottom + 5};
      c.polygon(rim, 4, st::kInk);
      c.polygon(leaf, 4, mix(kWood, st::kWhite, 0.12 * (1 - std::cos(turn))));
      // Two sunken panels and a knob, drawn in the leaf's own perspective: u across, v down.
      auto at = [&](double u, double v, double& px, double& py) {
        px = hinge - side * w * u;
        py = top - rise * u + v * (bottom - top + 2 * rise * u);
      };
      for (double v0 : {0.08, 0.54}) {
        double panel[8];
        at(0.2, v0, panel[0], panel[1]);
        at(0.8, v0, panel[2], panel[3]);
        at(0.8, v0 + 0.38, panel[4], panel[5]);
        at(0.2, v0 + 0.38, panel[6], panel[7]);
        c.polygon(panel, 4, kWoodDark);
      }
      if (w > 30) {
        c.circle(edge + side * 20 * std::cos(turn), (top + bottom) / 2, 11, st::kInk);
        c.circle(edge + side * 20 * std::cos(turn), (top + bottom) / 2, 7, st::kGold);
      }
    }
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// A round badge with a white sign: a tick for the right picture, a cross for a wrong one.
std::unique_ptr<engine::Sprite> mark(const std::string& name, bool right) {
  constexpr int kS = 96;
  Canvas c(kS, kS);
  const double m = kS / 2.0;
  c.circle(m, m + 3, 42, st::kShadow);
  c.circle(m, m, 42, st::kWhite);
  c.circle(m, m, 36, right ? st::kGreen : st::kRed);
  if (right) {
    c.line(m - 18, m + 2, m - 5, m + 16, 12, st::kWhite);
    c.line(m - 5, m + 16, m + 20, m - 14, 12, st::kWhite);
  } else {
    c.line(m - 15, m - 15, m + 15, m + 15, 12, st::kWhite);
    c.line(m + 15, m - 15, m - 15, m + 15, 12, st::kWhite);
  }
  return learn_paint::centredSprite(name, {c.take()});
}

// Two hands clapping, with a little burst of stars each time they meet.
std::unique_ptr<engine::Sprite> applause(const std::string& name) {
  constexpr int kW = 360, kH = 320;  // wide enough for the thumbs at the widest gap
  constexpr double apart[] = {60, 40, 18, 4, 18, 40};
  std::vector<platform::Image> frames;
  for (double gap : apart) {
    Canvas c(kW, kH);
    const double cx = kW / 2.0, cy = kH / 2.0 + 10;
    if (gap < 10)
      for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        learn_paint::star(c, cx + std::cos(a) * 105, cy - 40 + std::sin(a) * 80, 16, 7, st::kLetterColors[k]);
      }
    for (int side : {-1, 1}) {
      const double hx = cx + side * (gap + 38), tilt = side * 0.25;
      auto at = [&](double dx, double dy, double& x, double& y) {
        x = hx + dx * std::cos(tilt) - dy * std::sin(tilt), y = cy + dx * std::sin(tilt) + dy * std::cos(tilt);
      };
      double x, y, x2, y2;
      at(0, 70, x, y);
      at(0, 110, x2, y2);
      c.line(x, y, x2, y2, 52, st::kInk);  // the wrist and the sleeve
      c.line(x, y + 4, x2, y2, 40, side < 0 ? st::kBlue : st::kPurple);
      for (int f = 0; f < 4; ++f) {  // fingers pointing up
        at(-side * (f - 1.5) * 14, -20, x, y);
        at(-side * (f - 1.5) * 15, -62 + std::abs(f - 1.5) * 10, x2, y2);
        c.line(x, y, x2, y2, 20, st::kInk);
      }
      at(0, 20, x, y);
      c.circle(x, y, 44, st::kInk);
      for (int f = 0; f < 4; ++f) {
        at(-side * (f - 1.5) * 14, -20, x, y);
        at(-side * (f - 1.5) * 15, -62 + std::abs(f - 1.5) * 10, x2, y2);
        c.line(x, y, x2, y2, 12, kSkin);
      }
      at(0, 20, x, y);
      c.circle(x, y, 38, kSkin);
      at(side * 30, 10, x, y);  // the thumb
      at(side * 46, -24, x2, y2);
      c.line(x, y, x2, y2, 22, st::kInk);
      c.line(x, y, x2, y2, 14, kSkin);
    }
    frames.push_back(c.take());
  }
  return learn_paint::centredSprite(name, std::move(frames));
}

// A copy of an image turned counter-clockwise about its centre into a square that holds it,
// sampled bilinearly on premultiplied colour so that the edges stay clean.
platform::Image turned(const platform::Image& src, double degrees) {
  const int side = static_cast<int>(std::ceil(std::hypot(src.w, src.h)));
  platform::Image out;
  out.w = out.h = side;
  out.pixels.assign(static_cast<std::size_t>(side) * side, 0);
  const double a = degrees * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  auto channel = [](std::uint32_t p, int shift) { return static_cast<double>((p >> shift) & 0xFF); };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Back from the turned picture into the source (y grows downward, so CCW on screen).
      const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
      const double sx = ca * dx - sa * dy + src.w / 2.0 - 0.5, sy = sa * dx + ca * dy + src.h / 2.0 - 0.5;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      double acc[4] = {0, 0, 0, 0};  // alpha, then premultiplied red, green, blue
      for (int k = 0; k < 4; ++k) {
        const int px = x0 + (k & 1), py = y0 + (k >> 1);
        if (px < 0 || py < 0 || px >= src.w || py >= src.h) continue;
        const double w = (k & 1 ? sx - x0 : 1 - (sx - x0)) * (k >> 1 ? sy - y0 : 1 - (sy - y0));
        const std::uint32_t p = src.pixels[static_cast<std::size_t>(py) * src.w + px];
        const double al = channel(p, 24) / 255;
        acc[0] += w * al;
        for (int c = 0; c < 3; ++c) acc[c + 1] += w * al * channel(p, 16 - 8 * c);
      }
      if (acc[0] <= 0) continue;
      std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(acc[0] * 255)) << 24;
      for (int c = 0; c < 3; ++c)
        pixel |= static_cast<std::uint32_t>(std::clamp(std::lround(acc[c + 1] / acc[0]), 0L, 255L)) << (16 - 8 * c);
      out.pixels[static_cast<std::size_t>(y) * side + x] = pixel;
    }
  return out;
}

// Candies of every letter colour, one per frame; turned by a whole number of degrees when asked.
std::unique_ptr<engine::Sprite> flyCandies(const std::string& name, double degrees = 0) {
  constexpr int kW = 84, kH = 48;
  std::vector<platform::Image> frames;
  for (Rgba body : st::kLetterColors) {
    Canvas c(kW, kH);
    learn_paint::candy(c, kW / 2.0, kH / 2.0, 18, body, st::kWhite);
    frames.push_back(degrees == 0 ? c.take() : turned(c.image(), degrees));
  }
  if (degrees == 0) return learn_paint::centredSprite(name, std::move(frames));
  // Only the candy is kept of the turned square: every pixel drawn costs on the software renderer.
  const int side = frames[0].w;
  int left = side, top = side, right = -1, bottom = -1;
  for (const auto& f : frames)
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (f.alphaAt(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                             bottom = std::max(bottom, y);
  if (right < left) return learn_paint::centredSprite(name, std::move(frames));
  for (auto& f : frames) {
    platform::Image cut;
    cut.w = right - left + 1, cut.h = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
      cut.pixels.insert(cut.pixels.end(), f.pixels.begin() + y * side + left, f.pixels.begin() + y * side + right + 1);
    f = std::move(cut);
  }
  return engine::Sprite::fromImages(name, std::move(frames), side / 2.0 - left, side / 2.0 - top);
}

// The degrees of a turned candy set's name, or -1 when the name is not one.
int turnOf(const std::string& name) {
  const std::string prefix = std::string(kFlyCandies) + "_";
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 3) return -1;
  int degrees = 0;
  for (char ch : name.substr(prefix.size())) {
    if (ch < '0' || ch > '9') return -1;
    degrees = degrees * 10 + (ch - '0');
  }
  return degrees < 360 ? degrees : -1;
}

std::unique_ptr<engine::Sprite> generate(engine::Game&, const std::string& name) {
  if (name == kDoorway) return doorway(name);
  if (name == kDoor) return door(name);
  if (name == kCheckMark) return mark(name, true);
  if (name == kCrossMark) return mark(name, false);
  if (name == kApplause) return applause(name);
  if (name == kFlyCandies) return flyCandies(name);
  if (const int degrees = turnOf(name); degrees >= 0) return flyCandies(name, degrees);
  return nullptr;
}

}  // namespace

void addThirdStageArt(engine::Game& game) { game.service<Catalogue>().addGenerator(generate); }

}  // namespace art
