// The carousel's pictures: the card, the play badge, and the big letters of each alphabet in colour
// and in grey, one frame per letter, standing on their bottom centre.
#include <algorithm>
#include <cmath>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"
#include "content/alphabet.h"

namespace art::parts {

namespace {

using platform::Image;
using platform::Rgba;
namespace st = art::style;

constexpr int kGlyphSize = 250;
constexpr int kOutlineRadius = 7;
constexpr int kMargin = 10;

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int w() const { return right - left; }
  int h() const { return bottom - top; }
};

Box opaqueBox(const Image& img) {
  Box b{img.w, img.h, 0, 0};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.alphaAt(x, y) > 0) b.left = std::min(b.left, x), b.top = std::min(b.top, y), b.right = std::max(b.right, x + 1),
                                 b.bottom = std::max(b.bottom, y + 1);
  if (b.right <= b.left) b = {0, 0, 0, 0};
  return b;
}

// The glyph's alpha grown by r in every direction (a square reach, two cheap passes).
Image dilated(const Image& src, int r) {
  const int w = src.w + 2 * r, h = src.h + 2 * r;
  std::vector<std::uint8_t> a(static_cast<size_t>(w) * h, 0), rows(a.size(), 0);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) a[static_cast<size_t>(y + r) * w + x + r] = src.alphaAt(x, y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t m = 0;
      for (int k = std::max(0, x - r); k <= std::min(w - 1, x + r); ++k) m = std::max(m, a[static_cast<size_t>(y) * w + k]);
      rows[static_cast<size_t>(y) * w + x] = m;
    }
  Image out;
  out.w = w, out.h = h;
  out.pixels.assign(a.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t m = 0;
      for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k) m = std::max(m, rows[static_cast<size_t>(k) * w + x]);
      out.pixels[static_cast<size_t>(y) * w + x] = 0x00FFFFFFu | static_cast<std::uint32_t>(m) << 24;
    }
  return out;
}

// One big letter centred in its frame, with an outline and a drop shadow.
Image bigLetter(platform::Renderer& r, const std::string& text, Rgba body, Rgba outline, bool shadow) {
  Canvas c(kCarouselLetterW, kCarouselLetterH);
  const int maxW = kCarouselLetterW - 2 * kMargin - 2 * kOutlineRadius;
  const int maxH = kCarouselLetterH - 2 * kMargin - 2 * kOutlineRadius - st::kShadowOffset;
  Image glyph;
  int size = kGlyphSize;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!r.renderText(text, {size, true, false, 0}, glyph)) return c.take();
    const Box b = opaqueBox(glyph);
    if (b.w() <= maxW && b.h() <= maxH) break;
    size = static_cast<int>(size * std::min(double(maxW) / std::max(1, b.w()), double(maxH) / std::max(1, b.h())));
  }
  const Box b = opaqueBox(glyph);
  const int gx = (kCarouselLetterW - b.w()) / 2 - b.left;
  const int gy = (kCarouselLetterH - st::kShadowOffset - b.h()) / 2 - b.top;
  const Image ring = dilated(glyph, kOutlineRadius);
  if (shadow) c.blit(ring, gx - kOutlineRadius, gy - kOutlineRadius + st::kShadowOffset, st::kShadow);
  c.blit(ring, gx - kOutlineRadius, gy - kOutlineRadius, outline);
  c.blit(glyph, gx, gy, body);
  return c.take();
}

std::unique_ptr<engine::Sprite> letterSet(engine::Game& game, const std::string& name, const std::string& code,
                                          bool grey) {
  if (!content::isBuiltIn(code)) return nullptr;
  const int n = content::getAlphabetSize(code);
  std::vector<Image> frames;
  for (int k = 1; k <= n; ++k) {
    const Rgba body = grey ? paint::lighter(st::kGrey, 0.2) : st::kLetterColors[(k - 1) % std::size(st::kLetterColors)];
    const Rgba outline = grey ? Rgba{150, 150, 150, 255} : st::kInk;
    frames.push_back(bigLetter(game.renderer(), content::letterText(code, k, true), body, outline, !grey));
  }
  return paint::sprite(name, std::move(frames), kCarouselLetterW / 2.0, kCarouselLetterH);
}

std::unique_ptr<engine::Sprite> card(const std::string& name) {
  Canvas c(kCardW, kCardH);
  const double o = st::kOutline, r = st::kCardRadius * 1.6;
  c.roundRect(4, st::kShadowOffset + 4, kCardW - 8, kCardH - st::kShadowOffset - 4, r, st::kShadow);
  c.roundRect(0, 0, kCardW, kCardH - st::kShadowOffset, r, st::kInk);
  c.roundRectGradient(o, o, kCardW - 2 * o, kCardH - st::kShadowOffset - 2 * o, r - o, st::kWhite, st::kPaper);
  c.roundRect(o + 12, o + 12, kCardW - 2 * o - 24, kCardH - st::kShadowOffset - 2 * o - 24, r - 12,
              paint::withAlpha(st::kSun, 40));
  return paint::sprite(name, {c.take()}, kCardW / 2.0, kCardH / 2.0);
}

std::unique_ptr<engine::Sprite> playBadge(const std::string& name) {
  constexpr int kS = 100;
  Canvas c(kS, kS);
  c.circle(kS / 2.0, kS / 2.0 + 4, 44, st::kShadow);
  c.circle(kS / 2.0, kS / 2.0, 44, st::kInk);
  c.circle(kS / 2.0, kS / 2.0, 38, st::kGreen);
  c.circle(kS / 2.0 - 10, kS / 2.0 - 14, 12, paint::withAlpha(st::kWhite, 70));
  double tri[6] = {kS / 2.0 - 11, kS / 2.0 - 20, kS / 2.0 - 11, kS / 2.0 + 20, kS / 2.0 + 22, kS / 2.0};
  c.polygon(tri, 3, st::kWhite);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

}  // namespace

std::unique_ptr<engine::Sprite> carousel(engine::Game& game, const std::string& name) {
  static const std::string kGrey = "spr_new_letters_gray_", kColour = "spr_new_letters_";
  if (name.rfind(kGrey, 0) == 0) return letterSet(game, name, name.substr(kGrey.size()), true);
  if (name.rfind(kColour, 0) == 0) return letterSet(game, name, name.substr(kColour.size()), false);
  if (name == "spr_carousel_card") return card(name);
  if (name == "spr_new_buttonPlay") return playBadge(name);
  return nullptr;
}

}  // namespace art::parts
