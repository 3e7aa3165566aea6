// Texts in many sizes and styles keep only a few faces open, and a face closed and opened again
// draws the very pixels it drew before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <tuple>
#include <vector>

#include "platform/sdl/sdl_renderer.h"

namespace {

using platform::sdl::SdlRenderer;

TEST(TextFonts, ManySizesKeepFewFacesOpenAndDrawAlike) {
  SDL_Init(SDL_INIT_EVENTS);
  SdlRenderer r(64, 64);
  ASSERT_TRUE(r.ok());
  const auto drawn = [&](int size, bool bold, bool italic) {
    platform::TextStyle style;
    style.size = size, style.bold = bold, style.italic = italic;
    platform::Image out;
    EXPECT_TRUE(r.renderText("Aa Жж ñ", style, out)) << "size " << size;
    return std::make_tuple(out.w, out.h, out.pixels);
  };
  const auto first = drawn(24, false, false);
  const auto firstBold = drawn(24, true, true);
  for (int size = 10; size < 60; size += 2) drawn(size, size % 4 == 0, false);
  EXPECT_LE(r.fontCount(), 8u);
  EXPECT_EQ(drawn(24, false, false), first) << "opened again, the same pixels";
  EXPECT_EQ(drawn(24, true, true), firstBold);
}

}  // namespace
