// Paints the application icon, the carousel card of the first letter, into a hicolor icon tree:
// OUT_DIR/{N}x{N}/apps/{NAME}.png for every size N given. Run by the build (packaging/).
// Usage: abc_icon_bake OUT_DIR NAME SIZE...
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/letter_art.h"
#include "engine/game.h"
#include "platform/backends.h"

namespace {

constexpr int kPaintSize = 1024;  // painted once this large, then shrunk, so every size is as sharp
constexpr int kSmallIcon = 32;    // at this size and below both cases of the letter would blur into one

// Shrinks a square image by averaging the source area under every pixel, in premultiplied colour.
platform::Image shrink(const platform::Image& src, int size) {
  platform::Image out;
  out.w = out.h = size;
  out.pixels.assign(static_cast<std::size_t>(size) * size, 0);
  const double f = static_cast<double>(src.w) / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double acc[4] = {0, 0, 0, 0}, area = 0;
      for (int sy = static_cast<int>(y * f); sy < std::min(src.h, static_cast<int>(std::ceil((y + 1) * f))); ++sy)
        for (int sx = static_cast<int>(x * f); sx < std::min(src.w, static_cast<int>(std::ceil((x + 1) * f))); ++sx) {
          // The part of this source pixel inside the target pixel.
          const double wx = std::min(sx + 1.0, (x + 1) * f) - std::max<double>(sx, x * f);
          const double wy = std::min(sy + 1.0, (y + 1) * f) - std::max<double>(sy, y * f);
          const double w = std::max(0.0, wx) * std::max(0.0, wy);
          const std::uint32_t p = src.pixels[static_cast<std::size_t>(sy) * src.w + sx];
          const double a = (p >> 24) / 255.0 * w;
          acc[0] += (p & 0xFF) * a, acc[1] += ((p >> 8) & 0xFF) * a, acc[2] += ((p >> 16) & 0xFF) * a, acc[3] += a;
          area += w;
        }
      if (acc[3] <= 0) continue;
      auto channel = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
      out.pixels[static_cast<std::size_t>(y) * size + x] = channel(acc[0] / acc[3]) | channel(acc[1] / acc[3]) << 8 |
                                                           channel(acc[2] / acc[3]) << 16 |
                                                           channel(acc[3] / area * 255) << 24;
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: abc_icon_bake OUT_DIR NAME SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string name = argv[2];

  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / "abc-icon-bake").string();
  o.decodeSounds = false;
  backend.makeHeadless(o, plat);
  engine::Game game(plat, {});

  auto paint = [&game](const std::string& text) {
    art::Canvas c(kPaintSize, kPaintSize);
    art::paintCard(c, game.renderer(), text, art::letterColour(1));
    return c.take();
  };
  const platform::Image both = paint("Aa"), upper = paint("A");
  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > kPaintSize) {
      std::fprintf(stderr, "abc_icon_bake: bad size %s\n", argv[i]);
      ++failures;
      continue;
    }
    const std::string n = std::to_string(size);
    const std::filesystem::path dir = out / (n + "x" + n) / "apps";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (name + ".png"), tmp = dir / (name + ".png.tmp");
    if (!game.renderer().savePng(shrink(size <= kSmallIcon ? upper : both, size), tmp.string())) {
      std::fprintf(stderr, "abc_icon_bake: cannot write %s\n", tmp.c_str());
      ++failures;
      continue;
    }
    std::filesystem::rename(tmp, file);
  }
  return failures == 0 ? 0 : 1;
}
