// The passes a texture's pixels go through when it is made: the menu's backdrop is 1024 x 820.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/texture_pixels.h"

namespace {

constexpr std::size_t kBackdrop = 1024 * 820;

void BM_BackdropOpaqueCheck(benchmark::State& s) {
  const std::vector<std::uint32_t> pixels(kBackdrop, 0xff336699u);
  for (auto _ : s) benchmark::DoNotOptimize(platform::sdl::allOpaque(pixels.data(), pixels.size()));
}

void BM_BackdropToArgb(benchmark::State& s) {
  const std::vector<std::uint32_t> pixels(kBackdrop, 0xff336699u);
  std::vector<std::uint32_t> out(kBackdrop);
  for (auto _ : s) {
    platform::sdl::toArgb(pixels.data(), out.data(), pixels.size());
    benchmark::DoNotOptimize(out.data());
  }
}

}  // namespace

BENCHMARK(BM_BackdropOpaqueCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackdropToArgb)->Unit(benchmark::kMicrosecond);
