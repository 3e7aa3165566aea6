// Drawing through views, off-screen images, particles and text, checked on the read-back pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Builds a small TestGame per case, starts a scene, lets entities draw in onDraw during render(),
// and then reads colours from a screenshot through pixel(). That helper takes red from the lowest
// byte of the 32-bit word and alpha from the highest, and checks no bounds, so callers must stay
// inside the image. The particle, text and recorded-draw tests look at engine state or draw
// records instead of pixels.
platform::Rgba pixel(const platform::Image& img, int x, int y) {
  const std::uint32_t p = img.pixels[static_cast<size_t>(y) * img.w + x];
  return {static_cast<std::uint8_t>(p & 0xFF), static_cast<std::uint8_t>(p >> 8 & 0xFF),
          static_cast<std::uint8_t>(p >> 16 & 0xFF), static_cast<std::uint8_t>(p >> 24)};
}

class Square : public engine::Entity {
 public:
  void onDraw() override { game().draw().rect(x - 10, y - 10, x + 10, y + 10, {255, 0, 0, 255}); }
};

TEST(Views, MapTheSceneIntoTheirPortWithoutDistortion) {
  TestGame t({.width = 2048, .height = 576});  // twice as wide as the scene's shape
  t->addScene({"s", 1024, 576, [](engine::Game& g) { g.create<Square>(512, 288); }});
  t->startScene("s");
  const auto& v = t->views()[0];
  // The scale is the smaller of 2048/1024 and 576/576, so 1. The port keeps 1024 of the 2048
  // pixels and starts at (2048 - 1024) / 2 = 512.
  EXPECT_EQ(v.portW, 1024);  // fitted by height: bars left and right
  EXPECT_EQ(v.portX, 512);
  t->render();
  const auto img = t->screenshot();
  EXPECT_EQ(pixel(img, 1024, 288).r, 255);  // the scene centre is the screen centre
  EXPECT_EQ(pixel(img, 100, 288).r, 0);
  double sx, sy;
  // The inverse mapping takes off the port's offset: (1024 - 512) / 1 = 512.
  t->surfaceToScene(1024, 288, sx, sy);
  EXPECT_NEAR(sx, 512, 1e-9);
  EXPECT_NEAR(sy, 288, 1e-9);
}

TEST(OffscreenImages, AreDrawnIntoAndThenDrawn) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto& r = t->renderer();
  const auto target = r.createTarget(64, 64);
  ASSERT_TRUE(r.textureValid(target));
  t->draw().beginTarget(target);
  t->draw().circle(32, 32, 30, {0, 200, 0, 255});
  t->draw().endTarget();
  struct Stamp : engine::Entity {
    platform::TextureId tex = 0;
    void onDraw() override { game().draw().texture(tex, 100, 100, 64, 64); }
  };
  // The texture id must be set before render(), since onDraw reads it then.
  t->create<Stamp>(0, 0)->tex = target;
  t->render();
  const auto img = t->screenshot();
  // The stamp's corner is at (100, 100), so screen pixel (132, 132) shows the image's centre, (32,
  // 32).
  EXPECT_EQ(pixel(img, 132, 132).g, 200);
  EXPECT_EQ(pixel(img, 101, 101).g, 0);  // the corner of the circle's square stays clear
  r.destroyTexture(target);
  EXPECT_FALSE(r.textureValid(target));
}

TEST(Particles, BurstMoveAndDieAfterTheirLife) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* ps = t->create<engine::ParticleSystem>(0, 0, -2);
  engine::ParticleKind kind;
  // The longest life is 5, so after 1 + 4 steps no particle is left, whichever lives were picked.
  kind.lifeMin = 3, kind.lifeMax = 5;
  kind.speedMin = kind.speedMax = 2;
  kind.speedIncrement = 0.5;
  kind.directionMin = kind.directionMax = 90;  // straight up
  ps->burst(kind, 100, 100, 12);
  EXPECT_EQ(ps->count(), 12u);
  t.step(1);
  // The move uses the speed from before the increment: 100 - 2 = 98, and then the speed grows to
  // 2.5. Incrementing first would give 97.5.
  EXPECT_NEAR(ps->particles()[0].y, 98, 1e-9);
  EXPECT_NEAR(ps->particles()[0].speed, 2.5, 1e-9);
  t.step(4);
  EXPECT_EQ(ps->count(), 0u);
}

TEST(Views, HeadlessDrawsAreRecordedInSurfacePixels) {
  TestGame t({.width = 2048, .height = 1152});  // twice the scene: every scene unit is two pixels
  t->addScene({"s", 1024, 576, [](engine::Game& g) { g.create<Square>(512, 288); }});
  t->startScene("s");
  t.parts().renderer->recordDraws(true);
  t->render();
  const auto& draws = t.parts().renderer->draws();
  ASSERT_EQ(draws.size(), 1u);
  // The square's left edge is 512 - 10 = 502 in the scene, so 1004 on the surface.
  EXPECT_FLOAT_EQ(draws[0].dest.x, 2 * 502);
  EXPECT_FLOAT_EQ(draws[0].dest.w, 2 * 20);
}

TEST(Text, IsDrawnWithTheGameFont) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  double w = 0, h = 0;
  t->draw().measureText("Ёлка", {48}, w, h);
  EXPECT_GT(w, 60);
  EXPECT_GT(h, 40);
}

}  // namespace

// Circles and rings of every size, from the fewest segments to the most, reach their edge all round
// and no further.
struct RoundCase {
  const char* name;
  double radius;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RoundCase.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name << " (radius " << c.radius << ")"; }
class RoundShapes : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundShapes, ReachTheirEdgeAllRound) {
  const double r = GetParam().radius;
  for (const bool ring : {false, true}) {
    TestGame t({.width = 1024, .height = 1024});
    t->addScene({"s", 1024, 1024, nullptr});
    t->startScene("s");
    struct Round : engine::Entity {
      double r = 0;
      bool ring = false;
      void onDraw() override {
        if (ring)
          game().draw().ring(512, 512, r, 6, {0, 200, 0, 255});
        else
          game().draw().circle(512, 512, r, {0, 200, 0, 255});
      }
    };
    auto* shape = t->create<Round>(0, 0);
    shape->r = r, shape->ring = ring;
    t->render();
    const auto img = t->screenshot();
    for (int k = 0; k < 16; ++k) {
      // The half step puts the samples at 11.25, 33.75 degrees and so on, off the axes.
      const double a = 2 * M_PI * (k + 0.5) / 16;
      const auto at = [&](double d) {
        return pixel(img, static_cast<int>(512 + std::cos(a) * d), static_cast<int>(512 + std::sin(a) * d)).g;
      };
      SCOPED_TRACE(testing::Message() << (ring ? "ring" : "circle") << " at angle step " << k);
      if (ring) {
        EXPECT_EQ(at(r - 6), 0);
        EXPECT_EQ(at(r), 200);
      } else {
        // Straight segments sag inside the true circle, and this allows about 2 pixels of it.
        EXPECT_EQ(at(r - 2), 200);
      }
      // Even at radius 400 the sample stays within 512 + 406 = 918, inside the 1024-pixel image.
      EXPECT_EQ(at(r + 6), 0);
    }
  }
}

// The names become part of the test names, so they may not hold spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Sizes, RoundShapes,
                         testing::Values(RoundCase{"FewestSegments", 8}, RoundCase{"Middle", 40},
                                         RoundCase{"MostSegments", 120}, RoundCase{"BeyondTheMost", 400}),
                         [](const auto& info) { return std::string(info.param.name); });
