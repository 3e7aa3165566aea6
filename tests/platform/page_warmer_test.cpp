// Warming a window's pixels maps them in without changing what was drawn there meanwhile.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "platform/sdl/page_warmer.h"

namespace {

TEST(PageWarmer, LeavesWhatIsDrawnAsItIs) {
  constexpr std::size_t kBytes = 3u << 20;
  void* map = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  auto* pixels = static_cast<std::uint32_t*>(map);
  const std::size_t count = kBytes / 4;
  // Drawn before and while it warms: the first rows, then the last, from this thread.
  for (std::size_t i = 0; i < 4096; ++i) pixels[i] = 0xff102030u + static_cast<std::uint32_t>(i);
  {
    platform::sdl::PageWarmer warmer(pixels + 1, kBytes - 8);  // not page-aligned at either end
    for (std::size_t i = count - 4096; i < count; ++i) pixels[i] = 0xff405060u;
  }
  for (std::size_t i = 0; i < 4096; ++i) ASSERT_EQ(pixels[i], 0xff102030u + static_cast<std::uint32_t>(i)) << i;
  for (std::size_t i = 4096; i < count - 4096; ++i) ASSERT_EQ(pixels[i], 0u) << i;
  for (std::size_t i = count - 4096; i < count; ++i) ASSERT_EQ(pixels[i], 0xff405060u) << i;
  ::munmap(map, kBytes);
}

}  // namespace
