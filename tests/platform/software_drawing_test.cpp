// The software renderer's shortcuts draw what SDL itself would: stretched pictures from kept copies,
// see-through fills as tiles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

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

class StretchedAgain : public testing::TestWithParam<Stretch> {};

TEST_P(StretchedAgain, IsDrawnFromAKeptCopyWithTheSamePixels) {
  SdlRenderer r(160, 120);
  r.setSmoothing(true);
  const auto id = r.createTexture(picture(37, 23));
  const Stretch s = GetParam();
  const Image first = frameOf(r, id, s.dest, s.tint);  // SDL's own stretch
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
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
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

}  // namespace
