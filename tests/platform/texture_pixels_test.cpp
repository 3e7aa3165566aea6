// A picture's pixels come out of the four-at-a-time passes as one pixel at a time would make them,
// whatever the length and wherever a see-through pixel falls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/texture_pixels.h"

namespace {

struct PixelRun {
  const char* name;
  std::size_t count;
  long seeThrough;  // the one pixel with an alpha below 255, or -1 for none
};

void PrintTo(const PixelRun& r, std::ostream* os) { *os << r.name; }

class TexturePixels : public testing::TestWithParam<PixelRun> {};

TEST_P(TexturePixels, MatchOnePixelAtATime) {
  const PixelRun& run = GetParam();
  std::vector<std::uint32_t> from(run.count);
  for (std::size_t i = 0; i < run.count; ++i) from[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
  if (run.seeThrough >= 0) from[static_cast<std::size_t>(run.seeThrough)] &= 0xfeffffffu;
  EXPECT_EQ(platform::sdl::allOpaque(from.data(), from.size()), run.seeThrough < 0);
  std::vector<std::uint32_t> to(run.count + 1, 0xdeadbeefu);  // one past the end stays as it was
  platform::sdl::toArgb(from.data(), to.data(), from.size());
  for (std::size_t i = 0; i < run.count; ++i) {
    const std::uint32_t p = from[i];
    ASSERT_EQ(to[i], (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16) << i;
  }
  EXPECT_EQ(to[run.count], 0xdeadbeefu);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TexturePixels,
                         testing::Values(PixelRun{"none", 0, -1}, PixelRun{"one", 1, -1},
                                         PixelRun{"oneSeeThrough", 1, 0}, PixelRun{"three", 3, -1},
                                         PixelRun{"fourSeeThroughLast", 4, 3}, PixelRun{"sevenSeeThroughInTail", 7, 6},
                                         PixelRun{"rowSeeThroughInside", 1024, 517},
                                         PixelRun{"rowSeeThroughFirst", 1024, 0}, PixelRun{"rowOpaque", 1027, -1}),
                         [](const testing::TestParamInfo<PixelRun>& info) { return std::string(info.param.name); });

}  // namespace
