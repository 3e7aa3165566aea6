// The software renderer's shortcuts draw what SDL itself would: stretched pictures from kept copies,
// see-through fills as tiles, turned pictures mapped row by row.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/blend_in_place.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using platform::Image;
using platform::Rgba;
using platform::sdl::SdlRenderer;

// Soft edges and see-through parts, so a stretch has something to smooth.
Image picture(int w, int h) {
  Image img;
  img.w = w, img.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto a = static_cast<std::uint32_t>((x * 9 + y * 13) % 256);
      img.pixels.push_back(a << 24 | static_cast<std::uint32_t>(y * 7 % 256) << 16 |
                           static_cast<std::uint32_t>(x * 5 % 256) << 8 | 200);
    }
  return img;
}

Image frameOf(SdlRenderer& r, platform::TextureId id, const platform::RectF& dest, Rgba tint) {
  r.clear({30, 60, 90, 255});
  r.drawTexture(id, {-1, -1, -1, -1}, dest, 0, 0, 0, false, false, tint);
  Image out = r.readSurface();
  r.present();
  return out;
}

struct Stretch {
  const char* name;
  platform::RectF dest;
  Rgba tint;
};
void PrintTo(const Stretch& c, std::ostream* os) { *os << c.name; }

class StretchedAgain : public testing::TestWithParam<Stretch> {};

TEST_P(StretchedAgain, IsDrawnFromAKeptCopyWithTheSamePixels) {
  SdlRenderer r(160, 120);
  r.setSmoothing(true);
  const auto id = r.createTexture(picture(37, 23));
  const Stretch s = GetParam();
  const Image first = frameOf(r, id, s.dest, s.tint);  // stretched once, not kept
  EXPECT_EQ(r.scaledCopyBytes(), 0u);
  const Image again = frameOf(r, id, s.dest, s.tint);
  EXPECT_GT(r.scaledCopyBytes(), 0u);
  EXPECT_EQ(first.pixels, again.pixels);
  EXPECT_EQ(first.pixels, frameOf(r, id, s.dest, s.tint).pixels);
}

INSTANTIATE_TEST_SUITE_P(Stretches, StretchedAgain,
                         testing::Values(Stretch{"grown", {10.6f, 5.3f, 83.7f, 51.2f}, {255, 255, 255, 255}},
                                         Stretch{"shrunk_and_faded", {3, 4, 20.5f, 12.9f}, {255, 255, 255, 120}},
                                         Stretch{"tinted", {20, 30, 60, 40}, {255, 128, 40, 255}},
                                         Stretch{"past_the_edge", {-20.4f, 90.2f, 100, 60}, {255, 255, 255, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StretchedCopies, AreNotKeptForASizeThatChangesEveryFrame) {
  SdlRenderer r(160, 120);
  const auto id = r.createTexture(picture(37, 23));
  for (int frame = 0; frame < 40; ++frame) frameOf(r, id, {5, 5, 40.0f + frame, 30.0f + frame / 2.0f}, {255, 255, 255, 255});
  EXPECT_EQ(r.scaledCopyBytes(), 0u);
}

TEST(StretchedCopies, StayWithinTheirBudgetAndGoWithTheirPicture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 16, 16);
  {
    const std::size_t budget = 40 * 40 * 4 * 5;
    platform::sdl::ScaledCopies kept(budget);
    const SDL_Rect src{0, 0, 16, 16};
    for (int size = 20; size < 40; ++size) {
      EXPECT_EQ(kept.find(renderer, 7, texture, src, size, size), nullptr);  // first seen
      kept.nextFrame();
      EXPECT_NE(kept.find(renderer, 7, texture, src, size, size), nullptr);
      kept.nextFrame();
      EXPECT_LE(kept.bytes(), budget);
    }
    EXPECT_GT(kept.bytes(), budget / 2);
    kept.forget(7);
    EXPECT_EQ(kept.bytes(), 0u);
    EXPECT_EQ(kept.find(renderer, 7, texture, src, 30, 30), nullptr);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Sizes coming round in a cycle longer than the budget holds, one a frame (a glide to and fro):
// the copies drawn lately stay, so the same ones are found every round and none is made again.
TEST(StretchedCopies, KeepASteadyPartOfACycleTooLongForTheirBudget) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 16, 16);
  {
    constexpr int kSizes = 8;
    const std::size_t budget = 30 * 30 * 4 * 3;  // three of the sizes below
    platform::sdl::ScaledCopies kept(budget, kSizes);
    const SDL_Rect src{0, 0, 16, 16};
    std::vector<SDL_Texture*> found(kSizes);
    for (int round = 0; round < 6; ++round) {
      int hits = 0;
      for (int i = 0; i < kSizes; ++i) {
        SDL_Texture* copy = kept.find(renderer, 7, texture, src, 20 + i, 20 + i);
        if (round >= 3) {
          EXPECT_EQ(copy, found[i]) << "round " << round << ", size " << 20 + i;
        }
        found[i] = copy;
        hits += copy != nullptr;
        kept.nextFrame();
        EXPECT_LE(kept.bytes(), budget);
      }
      if (round >= 2) {
        EXPECT_GE(hits, 2) << "round " << round;
      }
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The oldest size of all, seen once long ago, comes again with the budget full: room is made by
// the copies drawn since, not by forgetting the size being asked for.
TEST(StretchedCopies, MakeRoomForTheOldestSizeSeenAgain) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 16, 16);
  {
    const std::size_t budget = 30 * 30 * 4 * 4;
    platform::sdl::ScaledCopies kept(budget, 2);
    const SDL_Rect src{0, 0, 16, 16};
    EXPECT_EQ(kept.find(renderer, 7, texture, src, 30, 30), nullptr);
    for (int size = 24; size < 29; ++size) {  // filling the budget without putting any out
      kept.nextFrame();
      kept.find(renderer, 7, texture, src, size, size);
      kept.nextFrame();
      EXPECT_NE(kept.find(renderer, 7, texture, src, size, size), nullptr);
    }
    for (int frame = 0; frame < 3; ++frame) kept.nextFrame();
    EXPECT_GT(kept.bytes() + 30 * 30 * 4, budget);  // full: room must be made
    EXPECT_NE(kept.find(renderer, 7, texture, src, 30, 30), nullptr);
    EXPECT_LE(kept.bytes(), budget);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Many sizes seen once and never again (pictures cut at an edge) between two draws of a kept copy:
// the copy is still kept, and a size seen twice among them is still taken in.
TEST(StretchedCopies, OutlastAFloodOfSizesSeenOnce) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 16, 16);
  {
    platform::sdl::ScaledCopies kept(30 * 30 * 4 * 16);
    const SDL_Rect src{0, 0, 16, 16};
    kept.find(renderer, 7, texture, src, 30, 30);
    kept.nextFrame();
    SDL_Texture* copy = kept.find(renderer, 7, texture, src, 30, 30);
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 2000; ++i) {
      kept.nextFrame();
      EXPECT_EQ(kept.find(renderer, 7, texture, SDL_Rect{0, i % 16, 16, 16 - i % 16}, 10 + i % 20, 1 + i / 20), nullptr);
    }
    kept.find(renderer, 7, texture, src, 25, 25);
    kept.nextFrame();
    EXPECT_EQ(kept.find(renderer, 7, texture, src, 30, 30), copy);
    EXPECT_NE(kept.find(renderer, 7, texture, src, 25, 25), nullptr);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A see-through fill blends its colour over what is there, inside the clip only, across tiles.
TEST(SeeThroughFill, BlendsInsideTheClipOnly) {
  SdlRenderer r(400, 300);
  const Rgba under{200, 100, 40, 255}, dim{0, 0, 0, 178};
  r.clear(under);
  const platform::RectI clip{37, 21, 301, 197};  // wider and taller than a tile
  r.setClip(&clip);
  r.fillRect({-50, -50, 600, 500}, dim);
  r.setClip(nullptr);
  const Image img = r.readSurface();
  auto channel = [&](int x, int y, int shift) { return static_cast<int>(img.pixels[y * img.w + x] >> shift & 255); };
  for (int y = 0; y < img.h; y += 3)
    for (int x = 0; x < img.w; x += 3) {
      const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
      const double keep = inside ? 1 - dim.a / 255.0 : 1;
      ASSERT_NEAR(channel(x, y, 0), under.r * keep, 1.5) << x << "," << y;
      ASSERT_NEAR(channel(x, y, 8), under.g * keep, 1.5) << x << "," << y;
      ASSERT_EQ(channel(x, y, 24), 255) << x << "," << y;
    }
}

// Laid straight over the window's pixels, a see-through colour must give what SDL's blitter gives,
// since the parts of a frame kept as pictures of their own are blended by SDL: every alpha, over
// random pixels, in the window's layout and in the off-screen images' one, eight pixels at a time
// where the processor has the lanes, and four.
TEST(SeeThroughFill, LaidOverPixelsRoundsAsSdlsBlitterDoes) {
  for (const auto& [format, wide] : {std::pair{SDL_PIXELFORMAT_RGB888, true}, {SDL_PIXELFORMAT_ARGB8888, true},
                                     {SDL_PIXELFORMAT_RGB888, false}, {SDL_PIXELFORMAT_ARGB8888, false}}) {
    constexpr int kW = 23, kH = 256;  // two groups of eight, one of four, and three pixels left over
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Surface* colour = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(sdl && colour);
    std::srand(5);
    for (const Rgba c : {Rgba{0, 0, 0, 0}, Rgba{255, 255, 255, 0}, Rgba{250, 120, 3, 0}}) {
      for (int alpha = 1; alpha < 255; ++alpha) {
        std::vector<std::uint32_t> mine(kW * kH);
        for (auto& p : mine) p = static_cast<std::uint32_t>(std::rand()) ^ static_cast<std::uint32_t>(std::rand()) << 16;
        for (int y = 0; y < kH; ++y)
          std::memcpy(static_cast<char*>(sdl->pixels) + y * sdl->pitch, &mine[y * kW], kW * 4);
        SDL_FillRect(colour, nullptr, SDL_MapRGB(colour->format, c.r, c.g, c.b));
        SDL_SetSurfaceBlendMode(colour, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(colour, static_cast<Uint8>(alpha));
        ASSERT_EQ(SDL_BlitSurface(colour, nullptr, sdl, nullptr), 0);
        const SDL_PixelFormat* f = sdl->format;
        platform::sdl::blendInPlace(mine.data(), kW, kW, kH, SDL_MapRGB(f, c.r, c.g, c.b), f->Rmask | f->Gmask | f->Bmask,
                                 static_cast<std::uint8_t>(alpha), f->Amask, wide);
        const std::uint32_t meant = f->Rmask | f->Gmask | f->Bmask | f->Amask;  // not the padding byte
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x)
            ASSERT_EQ(mine[y * kW + x] & meant,
                      static_cast<const std::uint32_t*>(sdl->pixels)[y * sdl->pitch / 4 + x] & meant)
                << SDL_GetPixelFormatName(format) << (wide ? " by eights" : " by fours") << " alpha " << alpha
                << " at " << x << "," << y;
      }
    }
    SDL_FreeSurface(colour);
    SDL_FreeSurface(sdl);
  }
}

// Blocks of colour, half of them see-through, and an opaque variant: a picture turned the wrong way
// or mirrored lands blocks where they do not belong.
Image blocks(int w, int h, bool opaque) {
  Image img;
  img.w = w, img.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int bx = x / 6, by = y / 6;
      const std::uint32_t a = opaque || (bx + by) % 2 ? 255u : 140u;
      img.pixels.push_back(a << 24 | static_cast<std::uint32_t>(by * 40 % 256) << 16 |
                           static_cast<std::uint32_t>(bx * 50 % 256) << 8 | static_cast<std::uint32_t>(60 + bx * 20));
    }
  return img;
}

struct Turn {
  const char* name;
  float cx, cy, w, h, degrees;
  bool mirrored, opaque;
  Rgba tint;
  bool clipped;
};
void PrintTo(const Turn& c, std::ostream* os) { *os << c.name; }

// The corners in the order a turned sprite is drawn with: top left, top right, bottom right, bottom left.
std::vector<platform::Vertex> corners(const Turn& t) {
  const double rad = t.degrees * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
  const double lx[2] = {t.mirrored ? t.w / 2 : -t.w / 2, t.mirrored ? -t.w / 2 : t.w / 2}, ly[2] = {-t.h / 2, t.h / 2};
  const int corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<platform::Vertex> v;
  for (const auto& k : corner) {
    platform::Vertex p;
    p.x = static_cast<float>(t.cx + lx[k[0]] * c + ly[k[1]] * s);
    p.y = static_cast<float>(t.cy - lx[k[0]] * s + ly[k[1]] * c);
    p.color = t.tint, p.u = static_cast<float>(k[0]), p.v = static_cast<float>(k[1]);
    v.push_back(p);
  }
  return v;
}

constexpr int kTurnW = 160, kTurnH = 120;
const platform::RectI kTurnClip{40, 30, 70, 50};
const Rgba kGround{30, 60, 90, 255};

// SDL's own triangles, on a renderer of SDL's own.
Image sdlTurned(const Image& pic, const Turn& t) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kTurnW, kTurnH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pic.pixels.data()), pic.w, pic.h,
                                                         32, pic.w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, from);
  SDL_SetTextureBlendMode(texture, t.opaque && t.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, kGround.r, kGround.g, kGround.b, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect clip{kTurnClip.x, kTurnClip.y, kTurnClip.w, kTurnClip.h};
  if (t.clipped) SDL_RenderSetClipRect(renderer, &clip);
  const auto v = corners(t);
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(v.data()), 4, order, 6);
  SDL_RenderFlush(renderer);
  Image out;
  out.w = kTurnW, out.h = kTurnH;
  out.pixels.resize(kTurnW * kTurnH);
  SDL_ConvertPixels(kTurnW, kTurnH, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                    out.pixels.data(), kTurnW * 4);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(from);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

class TurnedPicture : public testing::TestWithParam<Turn> {};

// SDL puts corners on whole pixels and samples the picture a little differently, so a pixel may
// differ along the edges and where blocks meet, by a picture pixel: each must match SDL's pixel or
// one at most a picture pixel's drawn size (and one) away. Blocks are six picture pixels wide.
TEST_P(TurnedPicture, IsDrawnAsSdlDrawsItsTriangles) {
  const Turn t = GetParam();
  const Image pic = blocks(36, 24, t.opaque);
  SdlRenderer r(kTurnW, kTurnH);
  const auto id = r.createTexture(pic);
  r.clear(kGround);
  if (t.clipped) r.setClip(&kTurnClip);
  r.drawTriangles(id, corners(t), {0, 1, 2, 0, 2, 3});
  r.setClip(nullptr);
  const Image ours = r.readSurface(), theirs = sdlTurned(pic, t);
  const std::uint32_t ground = ours.pixels[0];
  const int reach = static_cast<int>(std::ceil(std::max(t.w / pic.w, t.h / pic.h))) + 1;
  auto close = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 2) return false;
    return true;
  };
  int covered = 0, sdlCovered = 0;
  for (int y = 0; y < kTurnH; ++y)
    for (int x = 0; x < kTurnW; ++x) {
      const std::uint32_t p = ours.pixels[y * kTurnW + x];
      covered += p != ground, sdlCovered += theirs.pixels[y * kTurnW + x] != ground;
      const bool outsideClip = x < kTurnClip.x || y < kTurnClip.y || x >= kTurnClip.x + kTurnClip.w ||
                               y >= kTurnClip.y + kTurnClip.h;
      if (t.clipped && outsideClip) {
        ASSERT_EQ(p, ground) << x << "," << y;
      }
      // Next to where the drawing is cut, SDL's shifted pixels may have been cut away.
      const platform::RectI seen = t.clipped ? kTurnClip : platform::RectI{0, 0, kTurnW, kTurnH};
      if (x < seen.x + reach || y < seen.y + reach || x >= seen.x + seen.w - reach || y >= seen.y + seen.h - reach)
        continue;
      bool matched = false;
      for (int dy = -reach; dy <= reach && !matched; ++dy)
        for (int dx = -reach; dx <= reach && !matched; ++dx) {
          const int nx = std::clamp(x + dx, 0, kTurnW - 1), ny = std::clamp(y + dy, 0, kTurnH - 1);
          matched = close(p, theirs.pixels[ny * kTurnW + nx]);
        }
      ASSERT_TRUE(matched) << x << "," << y << std::hex << " ours " << p << " theirs " << theirs.pixels[y * kTurnW + x];
    }
  EXPECT_GT(covered, 100);
  EXPECT_NEAR(covered, sdlCovered, sdlCovered * 0.08);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TurnedPicture,
    testing::Values(Turn{"quarter_turn", 80, 60, 72, 48, 90, false, false, {255, 255, 255, 255}, false},
                    Turn{"slanted_and_stretched", 75, 62, 100, 30, 30, false, true, {255, 255, 255, 255}, false},
                    Turn{"mirrored", 81.5f, 58.3f, 60, 44, 200, true, false, {255, 255, 255, 255}, false},
                    Turn{"tinted_and_faded", 80, 60, 70, 50, 45, false, true, {255, 128, 40, 150}, false},
                    Turn{"past_the_edge", 10, 110, 90, 60, 20, false, false, {255, 255, 255, 255}, false},
                    Turn{"clipped", 78, 57, 90, 70, 65, false, true, {255, 255, 255, 255}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
