// A faded or tinted picture drawn at its own size is blended by the renderer itself, not by SDL,
// and a stretched one is stretched by it into a scratch or a kept copy: the pixels must be the very
// ones SDL's software renderer gives for the same calls, the first time and again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/blend_in_place.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using platform::Image;
using platform::Rgba;
using platform::sdl::SdlRenderer;

constexpr int kW = 160, kH = 120;
constexpr std::uint32_t kUnder = 0xff1e3c5au;

// Every alpha from see-through to solid, random colours.
Image picture(int w, int h, unsigned seed) {
  std::srand(seed);
  Image img;
  img.w = w, img.h = h;
  for (int i = 0; i < w * h; ++i)
    img.pixels.push_back(static_cast<std::uint32_t>(std::rand()) ^ static_cast<std::uint32_t>(std::rand()) << 16);
  img.pixels[0] |= 0xff000000u, img.pixels[1] &= 0x00ffffffu;  // one solid pixel and one fully clear
  return img;
}

struct Placement {
  const char* name;
  platform::RectF dest;  // at the picture's own size, give or take a fraction
  Rgba tint;
  bool clipped;
  platform::RectI viewport;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

// SDL's own software renderer drawing the picture into a window-like surface with the same calls.
std::vector<std::uint32_t> drawnBySdl(const Image& img, const Placement& p, const platform::RectI& clip) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
  std::vector<std::uint32_t> argb;  // an Image is ABGR
  for (std::uint32_t px : img.pixels) argb.push_back((px & 0xff00ff00u) | (px >> 16 & 0xffu) | (px & 0xffu) << 16);
  SDL_UpdateTexture(texture, nullptr, argb.data(), img.w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture, p.tint.r, p.tint.g, p.tint.b);
  SDL_SetTextureAlphaMod(texture, p.tint.a);
  SDL_FillRect(surface, nullptr, kUnder);
  const SDL_Rect viewport{p.viewport.x, p.viewport.y, p.viewport.w, p.viewport.h};
  SDL_RenderSetViewport(renderer, &viewport);
  const SDL_Rect sdlClip{clip.x - viewport.x, clip.y - viewport.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer, p.clipped ? &sdlClip : nullptr);
  const SDL_Rect src{0, 0, img.w, img.h};
  const SDL_FRect dst{p.dest.x, p.dest.y, p.dest.w, p.dest.h};
  SDL_RenderCopyF(renderer, texture, &src, &dst);
  SDL_RenderFlush(renderer);
  std::vector<std::uint32_t> out(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) out[y * kW + x] = static_cast<std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

class FadedPicture : public testing::TestWithParam<Placement> {};

TEST_P(FadedPicture, IsBlendedToTheVeryPixelsSdlGives) {
  const Placement p = GetParam();
  const Image img = picture(37, 23, 11);
  const platform::RectI clip{30, 20, 61, 45};
  const auto sdl = drawnBySdl(img, p, clip);
  SdlRenderer r(kW, kH);
  r.setSmoothing(true);
  const auto id = r.createTexture(img);
  for (int time = 1; time <= 3; ++time) {  // a stretch is kept from its second frame on
    r.clear({0x1e, 0x3c, 0x5a, 255});
    r.setViewport(p.viewport.x, p.viewport.y, p.viewport.w, p.viewport.h);
    if (p.clipped) r.setClip(&clip);
    r.drawTexture(id, {-1, -1, -1, -1}, p.dest, 0, 0, 0, false, false, p.tint);
    r.setClip(nullptr);
    r.setViewport(0, 0, kW, kH);
    const Image mine = r.readSurface();
    r.present();
    ASSERT_EQ(mine.pixels.size(), sdl.size());
    for (std::size_t i = 0; i < sdl.size(); ++i) {
      const std::uint32_t s = sdl[i];  // XRGB, read back as ABGR with a solid alpha
      const std::uint32_t expected = 0xff000000u | (s >> 16 & 0xffu) | (s & 0xff00u) | (s & 0xffu) << 16;
      ASSERT_EQ(mine.pixels[i], expected) << "drawn " << time << " times, pixel " << i % kW << "," << i / kW;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, FadedPicture,
    testing::Values(Placement{"faded", {10, 12, 37, 23}, {255, 255, 255, 145}, false, {0, 0, kW, kH}},
                    Placement{"tinted", {50.7f, 40.2f, 37.4f, 23.9f}, {150, 150, 160, 255}, false, {0, 0, kW, kH}},
                    Placement{"tinted_and_faded", {3, 90, 37, 23}, {250, 120, 3, 40}, false, {0, 0, kW, kH}},
                    Placement{"past_the_edges", {-12.6f, 105.5f, 37, 23}, {255, 255, 255, 200}, false, {0, 0, kW, kH}},
                    Placement{"cut_by_the_clip", {20.3f, 10.8f, 37, 23}, {90, 255, 255, 180}, true, {0, 0, kW, kH}},
                    Placement{"in_a_shifted_viewport", {-5, 7, 37, 23}, {255, 255, 255, 99}, true, {25, 15, 100, 80}},
                    Placement{"stretched", {10.6f, 5.3f, 83.7f, 51.2f}, {255, 255, 255, 255}, false, {0, 0, kW, kH}},
                    Placement{"shrunk_and_faded", {3, 4, 20.5f, 12.9f}, {255, 255, 255, 120}, false, {0, 0, kW, kH}},
                    Placement{"stretched_and_tinted", {20, 30, 60, 40}, {255, 128, 40, 255}, false, {0, 0, kW, kH}},
                    Placement{"stretched_in_a_viewport", {4, 6, 50, 31}, {255, 255, 255, 200}, false, {25, 15, 100, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

std::uint32_t noise() { return static_cast<std::uint32_t>(std::rand()) ^ static_cast<std::uint32_t>(std::rand()) << 16; }

// What a picture's pixels hold: random ones, or see-through runs among them, as at a soft
// picture's corners, where a group of four may be wholly, partly or not at all see-through.
struct Source {
  const char* name;
  std::uint32_t (*pixel)(int x, int y);
};
void PrintTo(const Source& c, std::ostream* os) { *os << c.name; }

// Eight pixels at a time where the processor has the lanes, or four.
class BlendedInPlace : public testing::TestWithParam<std::tuple<Source, bool>> {};

// Every tint and alpha, by groups and the ones left over, against SDL's blitter.
TEST_P(BlendedInPlace, RoundsAsSdlsModulatingBlitter) {
  const auto [source, wide] = GetParam();
  constexpr int kPw = 23, kPh = 64;  // two groups of eight, one of four, and three pixels left over
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, kPw, kPh, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormat(0, kPw, kPh, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(from && onto);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
  std::srand(3);
  for (const Rgba t : {Rgba{255, 255, 255, 0}, Rgba{150, 150, 160, 0}, Rgba{0, 255, 7, 0}})
    for (int alpha = 0; alpha < 256; alpha += 3) {
      if (alpha == 255 && t.r == 255) continue;  // neither faded nor tinted: SDL's own, other blitter
      std::vector<std::uint32_t> src(kPw * kPh), mine(kPw * kPh);
      for (int i = 0; i < kPw * kPh; ++i) src[i] = source.pixel(i % kPw, i / kPw);
      for (auto& px : mine) px = noise();  // the unused top byte too: the blend leaves it 0, as SDL does
      for (int y = 0; y < kPh; ++y) {
        std::memcpy(static_cast<char*>(from->pixels) + y * from->pitch, &src[y * kPw], kPw * 4);
        std::memcpy(static_cast<char*>(onto->pixels) + y * onto->pitch, &mine[y * kPw], kPw * 4);
      }
      SDL_SetSurfaceColorMod(from, t.r, t.g, t.b);
      SDL_SetSurfaceAlphaMod(from, static_cast<Uint8>(alpha));
      ASSERT_EQ(SDL_BlitSurface(from, nullptr, onto, nullptr), 0);
      platform::sdl::blendPictureInPlace(mine.data(), kPw, src.data(), kPw, kPw, kPh, t.r, t.g, t.b,
                                         static_cast<std::uint8_t>(alpha), wide);
      for (int y = 0; y < kPh; ++y)
        for (int x = 0; x < kPw; ++x)
          ASSERT_EQ(mine[y * kPw + x], static_cast<std::uint32_t*>(onto->pixels)[y * onto->pitch / 4 + x])
              << "tint " << int(t.r) << "," << int(t.g) << "," << int(t.b) << " alpha " << alpha << " at " << x << ","
              << y;
    }
  SDL_FreeSurface(from);
  SDL_FreeSurface(onto);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BlendedInPlace,
    testing::Combine(
        testing::Values(
            Source{"random", [](int, int) { return noise(); }},
            // Row by row, 0 to 23 see-through pixels from the left: every way a group can be cut.
            Source{"see_through_runs", [](int x, int y) { return x < y % 24 ? noise() & 0x00ffffffu : noise(); }},
            Source{"see_through_with_one_faint_pixel",
                   [](int x, int y) { return x == y % 8 ? (noise() & 0x00ffffffu) | 0x01000000u : noise() & 0x00ffffffu; }},
            Source{"wholly_see_through", [](int, int) { return noise() & 0x00ffffffu; }}),
        testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_by_eights" : "_by_fours");
    });

}  // namespace

namespace {

// Pictures whose alphas put every group of four through each way: blended, kept, copied, mixed.
struct Alphas {
  const char* name;
  std::uint32_t (*alphaAt)(int x, int y, std::uint32_t noise);
};
void PrintTo(const Alphas& a, std::ostream* os) { *os << a.name; }

class OwnAlpha : public testing::TestWithParam<Alphas> {};

TEST_P(OwnAlpha, BlendedInPlaceRoundsAsSdlsBlitter) {
  constexpr int kPw = 7, kPh = 64;  // a width that leaves pixels past the last group of four
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, kPw, kPh, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormat(0, kPw, kPh, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(from && onto);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
  std::srand(5);
  auto noise = [] { return static_cast<std::uint32_t>(std::rand()) ^ static_cast<std::uint32_t>(std::rand()) << 16; };
  std::vector<std::uint32_t> src(kPw * kPh), mine(kPw * kPh);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      src[y * kPw + x] = (noise() & 0x00ffffffu) | GetParam().alphaAt(x, y, noise()) << 24;
      mine[y * kPw + x] = noise();  // the top byte too: SDL's blitter works it out as well
    }
  for (int y = 0; y < kPh; ++y) {
    std::memcpy(static_cast<char*>(from->pixels) + y * from->pitch, &src[y * kPw], kPw * 4);
    std::memcpy(static_cast<char*>(onto->pixels) + y * onto->pitch, &mine[y * kPw], kPw * 4);
  }
  ASSERT_EQ(SDL_BlitSurface(from, nullptr, onto, nullptr), 0);
  platform::sdl::blendOwnAlphaInPlace(mine.data(), kPw, src.data(), kPw, kPw, kPh);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x)
      ASSERT_EQ(mine[y * kPw + x], static_cast<std::uint32_t*>(onto->pixels)[y * onto->pitch / 4 + x])
          << "source " << std::hex << src[y * kPw + x] << std::dec << " at " << x << "," << y;
  SDL_FreeSurface(from);
  SDL_FreeSurface(onto);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OwnAlpha,
    testing::Values(Alphas{"every_alpha", [](int, int, std::uint32_t n) { return n & 0xffu; }},
                    Alphas{"clear", [](int, int, std::uint32_t) { return 0u; }},
                    Alphas{"solid", [](int, int, std::uint32_t) { return 255u; }},
                    Alphas{"solid_clear_and_between",
                           [](int x, int y, std::uint32_t n) { return (x + y) % 3 == 0 ? 0u : (x + y) % 3 == 1 ? 255u : n & 0xffu; }},
                    Alphas{"clear_rows_and_solid_rows", [](int, int y, std::uint32_t n) {
                             return y % 4 == 0 ? 0u : y % 4 == 1 ? 255u : y % 4 == 2 ? 1u + n % 2 * 253u : n & 0xffu;
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
