// A see-through disc or chevron drawn in software is laid out once and blended once, to the very
// pixels SDL gives when it blends the triangles one by one; shapes that could cover a pixel twice
// are left to SDL.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/blended_fan.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using platform::Image;
using platform::Rgba;
using platform::Vertex;
using platform::sdl::blendedFanBox;
using platform::sdl::FanBox;

// Three indices make a triangle, each pointing into vertices; in a fan every triangle starts with
// index 0.
struct Shape {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

Vertex at(double x, double y, Rgba c) {
  Vertex v;
  v.x = static_cast<float>(x), v.y = static_cast<float>(y), v.color = c;
  return v;
}

// As the game draws a disc: the centre, then the rim all the way round, back to its start.
Shape disc(double cx, double cy, double r, Rgba c, int segments = 12, double rounds = 1) {
  // One round of 12 segments gives the centre and 13 rim points, the last on top of the first, and
  // 12 triangles. Two rounds lay 24 triangles over the same disc, so its pixels are covered twice.
  Shape s;
  s.vertices.push_back(at(cx, cy, c));
  const int n = static_cast<int>(segments * rounds);
  for (int i = 0; i <= n; ++i) {
    // Divided by the segments of one round, not by n, so that further rounds go on past the full
    // circle instead of being squeezed into it.
    const double a = 2 * M_PI * i / segments;
    s.vertices.push_back(at(cx + std::cos(a) * r, cy + std::sin(a) * r, c));
    // The centre is vertex 0, so the rim point just added has index i + 1 and the one before it
    // index i. The first point has no partner yet and makes no triangle.
    if (i > 0) s.indices.insert(s.indices.end(), {0, i, i + 1});
  }
  return s;
}

// A chevron pointing right, fanned from the notch inside its point.
Shape chevron(double x, double y, Rgba c) {
  Shape s;
  // The notch comes first because the whole outline can be seen from it, so fanning from there
  // neither leaves the shape nor covers a part twice, although the outline bends inwards.
  for (auto [dx, dy] : {std::pair{-4.0, 0.0}, {-13.0, 9.0}, {-9.0, 11.8}, {2.8, 0.0}, {-9.0, -11.8}, {-13.0, -9.0}})
    s.vertices.push_back(at(x + dx, y + dy, c));
  // Six points give four triangles, from {0, 1, 2} to {0, 4, 5}; unlike the disc, the fan is not
  // closed.
  for (int i = 1; i + 1 < 6; ++i) s.indices.insert(s.indices.end(), {0, i, i + 1});
  return s;
}

Shape withIndices(Shape s, std::vector<int> indices) {
  s.indices = std::move(indices);
  return s;
}

// The last field is the answer expected from blendedFanBox.
struct FanCase {
  const char* name;
  Shape shape;
  bool fan;
};
void PrintTo(const FanCase& c, std::ostream* os) { *os << c.name; }

class FanShape : public testing::TestWithParam<FanCase> {};

// Only the yes or no is checked here, with 128 as the size limit; whether the pixels come out
// right is left to the BlendedFan tests below.
TEST_P(FanShape, IsTakenOnlyWhereNoPixelLiesInTwoTriangles) {
  FanBox box;
  EXPECT_EQ(blendedFanBox(GetParam().shape.vertices, GetParam().shape.indices, 128, box), GetParam().fan);
}

const Rgba kSeeThrough{255, 255, 255, 120};
Shape twoColours() {
  Shape s = disc(40, 40, 9, kSeeThrough);
  // A rim point with the same alpha, so the colour alone is what rules the shape out.
  s.vertices[3].color = {255, 0, 0, 120};
  return s;
}
Shape turningBack() {
  Shape s = disc(40, 40, 9, kSeeThrough);
  // Vertices 4 and 6 lie at 90 and 150 degrees. Once swapped, the rim runs 60, 150, 120, 90, 180,
  // so the triangles fold back over each other.
  std::swap(s.vertices[4], s.vertices[6]);
  return s;
}

// The edge cases sit close to the limits: a disc at 9 with radius 9 just touches 0 and is taken,
// one at 5.5 reaches -3.5 and is not, and radius 70 makes a box 140 wide, over the 128 allowed.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FanShape,
    testing::Values(FanCase{"disc", disc(40.3, 41.7, 9, kSeeThrough), true},
                    FanCase{"chevron", chevron(50, 30, kSeeThrough), true},
                    FanCase{"at_the_origin", disc(9, 9, 9, kSeeThrough), true},
                    FanCase{"past_the_left_edge", disc(5.5, 40, 9, kSeeThrough), false},
                    FanCase{"wider_than_the_scratch", disc(200, 200, 70, kSeeThrough, 48), false},
                    FanCase{"two_colours", twoColours(), false},
                    FanCase{"turning_back", turningBack(), false},
                    FanCase{"round_twice", disc(40, 40, 9, kSeeThrough, 12, 2), false},
                    FanCase{"not_a_fan", withIndices(disc(40, 40, 9, kSeeThrough), {0, 1, 2, 1, 2, 3}), false},
                    FanCase{"plain_list", withIndices(disc(40, 40, 9, kSeeThrough), {}), false}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr int kW = 96, kH = 72;
const platform::RectI kClip{20, 14, 40, 30};

// Every channel value under the shapes, so any rounding apart shows.
std::vector<std::uint32_t> ground() {
  // Red is in the lowest byte, then green, then blue, under a solid alpha. The pixel at 2,3 has
  // blue 74, green 159 and red 6, which makes 0xff4a9f06.
  std::vector<std::uint32_t> px(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      px[y * kW + x] = 0xff000000u | static_cast<std::uint32_t>(x * 37 % 256) << 16 |
                       static_cast<std::uint32_t>(y * 53 % 256) << 8 | static_cast<std::uint32_t>((x * y) % 256);
  return px;
}
Image groundImage() {
  Image img;
  img.w = kW, img.h = kH, img.pixels = ground();
  return img;
}

// SDL's own renderer, triangle by triangle.
std::vector<std::uint32_t> sdlDrawn(const std::vector<Shape>& shapes, bool clipped) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const Image g = groundImage();
  // Wraps the pixels of g without copying them, so g has to outlive this surface. The cast only
  // drops const; the surface is just read from.
  SDL_Surface* under = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(g.pixels.data()), kW, kH, 32,
                                                          kW * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_BlitSurface(under, nullptr, surface, nullptr);
  const SDL_Rect clip{kClip.x, kClip.y, kClip.w, kClip.h};
  if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The vertices are handed over as they lie in memory, so platform::Vertex must keep the layout
  // of SDL_Vertex.
  for (const Shape& s : shapes)
    SDL_RenderGeometry(renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(s.vertices.data()),
                       static_cast<int>(s.vertices.size()), s.indices.data(), static_cast<int>(s.indices.size()));
  // SDL queues its drawing calls; without the flush the surface could be read before the triangles
  // are in it.
  SDL_RenderFlush(renderer);
  std::vector<std::uint32_t> out(kW * kH);
  // Brings the surface into the channel order of Image, so that both results compare number by
  // number.
  SDL_ConvertPixels(kW, kH, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                    out.data(), kW * 4);
  SDL_FreeSurface(under);
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

struct Drawing {
  const char* name;
  std::vector<Shape> shapes;
  bool clipped;
};
void PrintTo(const Drawing& c, std::ostream* os) { *os << c.name; }

class BlendedFan : public testing::TestWithParam<Drawing> {};

TEST_P(BlendedFan, GivesThePixelsOfSdlsTriangles) {
  const Drawing& d = GetParam();
  platform::sdl::SdlRenderer r(kW, kH);
  const auto under = r.createTexture(groundImage());
  // Untinted and at its own size, the ground lands unchanged, so both renderers start from the
  // same pixels. The clip is set only afterwards, or it would cut the ground too.
  r.drawTexture(under, {0, 0, kW, kH}, {0, 0, kW, kH}, 0, 0, 0, false, false, {255, 255, 255, 255});
  if (d.clipped) r.setClip(&kClip);
  for (const Shape& s : d.shapes) r.drawTriangles(0, s.vertices, s.indices);
  r.setClip(nullptr);
  const Image ours = r.readSurface();
  const auto theirs = sdlDrawn(d.shapes, d.clipped);
  int changed = 0;
  const auto g = ground();
  for (int i = 0; i < kW * kH; ++i) {
    // The top byte is left out: SDL's surface here has no alpha channel to compare with.
    ASSERT_EQ(ours.pixels[i] & 0xffffffu, theirs[i] & 0xffffffu) << "at " << i % kW << "," << i / kW;
    changed += (theirs[i] & 0xffffffu) != (g[i] & 0xffffffu);
  }
  // Two renderers that both drew nothing would agree as well. Even the faintest disc, with alpha
  // 1, has to change more than 30 of its roughly 250 pixels.
  EXPECT_GT(changed, 30);  // something was drawn
}

// Centres are about 10.6 apart with a radius of 9, so neighbours overlap, and alpha falls from 178
// to 31. Every dot is a shape of its own, so the overlaps must be blended dot after dot, in order.
std::vector<Shape> trail() {
  std::vector<Shape> dots;
  for (int k = 0; k < 8; ++k)
    dots.push_back(disc(14.37 + k * 8.61, 12.9 + k * 6.23, 9, {255, 255, 255, static_cast<std::uint8_t>(178 - k * 21)}));
  return dots;
}

// Alphas of 1, 128 and 254 try rounding at both ends and in the middle, and the fractional centres
// put the rims between pixels. The same disc drawn twice must blend the second time over the
// result of the first.
INSTANTIATE_TEST_SUITE_P(
    Drawings, BlendedFan,
    testing::Values(Drawing{"faint_disc", {disc(40.3, 35.6, 9, {255, 255, 255, 1})}, false},
                    Drawing{"half_seen_disc", {disc(47.81, 30.02, 14, {255, 255, 0, 128})}, false},
                    Drawing{"nearly_opaque_disc", {disc(33, 37, 20.5, {128, 76, 8, 254}, 16)}, false},
                    Drawing{"chevron", {chevron(50.4, 33.3, {255, 255, 255, 216})}, false},
                    Drawing{"overlapping_fading_dots", trail(), false},
                    Drawing{"one_disc_twice", {disc(30.6, 30.2, 9, {255, 255, 255, 90}), disc(30.6, 30.2, 9, {255, 255, 255, 90})}, false},
                    Drawing{"dots_cut_by_the_clip", trail(), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
