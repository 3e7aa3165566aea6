// What the screen shows once a scene background has fitted the views: side bars on long screens,
// a view taller than the scene on squarer ones, and never a stretched picture.
#include <gtest/gtest.h>

#include "display/background.h"
#include "tests/support/test_game.h"

namespace {

constexpr platform::Rgba kSky{100, 180, 240, 255};
constexpr platform::Rgba kBar{30, 20, 60, 255};
constexpr platform::Rgba kDot{250, 40, 40, 255};

// Covers the whole of view 0 and marks the scene centre with a dot 40 units across.
struct Backdrop : display::background {
  void onCreate() override {
    background::onCreate();
    barColor = kBar;
  }
  void drawBackground() override {
    const auto& v = game().views()[0];
    game().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, kSky);
    game().draw().rect(x - 20, y - 20, x + 20, y + 20, kDot);
  }
};

platform::Rgba pixel(const platform::Image& img, int x, int y) {
  const std::uint32_t p = img.pixels[static_cast<size_t>(y) * img.w + x];
  return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16), 255};
}

bool same(platform::Rgba a, platform::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The dot's extent in screen pixels along the row or column through the screen's centre.
int extent(const platform::Image& img, bool across) {
  int n = 0;
  const int len = across ? img.w : img.h;
  for (int i = 0; i < len; ++i) n += same(across ? pixel(img, i, img.h / 2) : pixel(img, img.w / 2, i), kDot);
  return n;
}

platform::Image shot(int w, int h) {
  testing_support::TestGameOptions o;
  o.width = w, o.height = h, o.draw = true;
  testing_support::TestGame game(o);
  game->addScene({"scene", 1024, 576, [](engine::Game& g) { g.create<Backdrop>(0, 0, 1000); }});
  game->startScene("scene");
  game.step();
  return game->screenshot();
}

TEST(BackgroundDrawn, LongScreenHasSideBars) {
  const auto img = shot(2340, 1080);
  ASSERT_EQ(img.w, 2340);
  for (int y : {0, 540, 1079}) {
    EXPECT_TRUE(same(pixel(img, 100, y), kBar)) << y;
    EXPECT_TRUE(same(pixel(img, 2240, y), kBar)) << y;
    EXPECT_TRUE(same(pixel(img, 400, y), kSky)) << y;
  }
  EXPECT_TRUE(same(pixel(img, 1170, 540), kDot)) << "the scene centre is the screen centre";
  EXPECT_NEAR(extent(img, true), extent(img, false), 1) << "not stretched";
  EXPECT_NEAR(extent(img, true), 40 * 1080 / (1024 / 1.78), 2);
}

TEST(BackgroundDrawn, SquarerScreenShowsMoreAboveAndBelow) {
  const auto img = shot(1024, 768);
  for (int y : {0, 50, 717, 767}) EXPECT_TRUE(same(pixel(img, 512, y), kSky)) << "no black band at " << y;
  EXPECT_TRUE(same(pixel(img, 512, 384), kDot));
  EXPECT_EQ(extent(img, true), 40);
  EXPECT_EQ(extent(img, false), 40);
}

}  // namespace
