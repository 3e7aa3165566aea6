// Sprite shapes: bounding boxes and exact-shape hits under scale, mirroring and rotation.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// A 40 x 20 sprite whose right half is transparent, origin at its centre.
const engine::Sprite* halfSprite(engine::Game& g) {
  platform::Image img;
  img.w = 40, img.h = 20;
  img.pixels.assign(40 * 20, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) img.pixels[y * 40 + x] = 0xFF0000FFu;
  auto s = engine::Sprite::fromImages("spr_half", {img}, 20, 10);
  return g.sprites().add(std::move(s));
}

TEST(Sprites, HitTestsFollowScaleMirrorAndRotation) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<engine::Entity>(100, 100);
  e->setSprite(halfSprite(t.game()));
  struct Case {
    double xscale, yscale, angle, px, py;
    bool box, precise;
  };
  const Case cases[] = {
      {1, 1, 0, 90, 100, true, true},      // left half is opaque
      {1, 1, 0, 110, 100, true, false},    // right half is see-through
      {1, 1, 0, 125, 100, false, false},   // outside
      {-1, 1, 0, 110, 100, true, true},    // mirrored: the opaque half is on the right
      {-1, 1, 0, 90, 100, true, false},
      {2, 2, 0, 65, 100, true, true},      // doubled
      {1, 1, 90, 100, 110, true, true},    // turned a quarter counter-clockwise: left half points down
      {1, 1, 90, 100, 90, true, false},
  };
  for (const auto& c : cases) {
    e->xscale = c.xscale, e->yscale = c.yscale, e->angle = c.angle;
    EXPECT_EQ(e->hitBox(c.px, c.py), c.box) << c.xscale << " " << c.angle << " at " << c.px << "," << c.py;
    EXPECT_EQ(e->hitPrecise(c.px, c.py), c.precise) << c.xscale << " " << c.angle << " at " << c.px << "," << c.py;
  }
}

TEST(Sprites, MissingNamesAreLoggedOnce) {
  TestGame t;
  EXPECT_EQ(t->sprites().find("spr_nothing"), nullptr);
  EXPECT_EQ(t->sprites().find("spr_nothing"), nullptr);
  int lines = 0;
  for (const auto& l : t->log().lines()) lines += l == "sprite missing: spr_nothing";
  EXPECT_EQ(lines, 1);
}

TEST(Sprites, AnimateAtTheirSpeedAndWrap) {
  TestGame t;
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  platform::Image img;
  img.w = img.h = 2;
  img.pixels.assign(4, 0xFFFFFFFFu);
  const auto* s = t->sprites().add(engine::Sprite::fromImages("spr_anim", {img, img, img, img}, 0, 0));
  auto* e = t->create<engine::Entity>(0, 0);
  e->setSprite(s);
  e->imageSpeed = 0.5;
  t.step(7);
  EXPECT_DOUBLE_EQ(e->imageIndex, 3.5);
  t.step(1);
  EXPECT_DOUBLE_EQ(e->imageIndex, 0.0);
}

TEST(Sprites, MadeOnesKeepOnlyTheirMaskOnceDrawnAndArePaintedAgainWhenLost) {
  TestGame t;
  int painted = 0;
  t->sprites().setProvider([&painted](const std::string& name) -> std::unique_ptr<engine::Sprite> {
    if (name != "spr_made") return nullptr;
    ++painted;
    platform::Image img;
    img.w = 40, img.h = 20;
    img.pixels.assign(40 * 20, 0);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) img.pixels[y * 40 + x] = 0xFF00FF00u;
    return engine::Sprite::fromImages(name, {img}, 20, 10);
  });
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<engine::Entity>(100, 100);
  e->setSprite("spr_made");
  t->render();
  const engine::Sprite& s = *e->sprite;
  EXPECT_TRUE(s.frames[0].image.pixels.empty());  // the renderer holds the picture
  EXPECT_TRUE(e->hitPrecise(90, 100));
  EXPECT_FALSE(e->hitPrecise(110, 100));
  t->renderer().destroyTexture(s.frames[0].texture);  // as a lost device would
  t->render();
  EXPECT_EQ(painted, 2);
  EXPECT_TRUE(t->renderer().textureValid(s.frames[0].texture));
  EXPECT_TRUE(e->hitPrecise(90, 100));
}


// The mask kept once the renderer holds the picture answers touches exactly as the pixels did:
// every alpha around the half-covered threshold, on a width that is no multiple of eight.
TEST(Sprites, KeptMaskAnswersEveryPixelAsThePictureDid) {
  TestGame t;
  constexpr int kW = 13, kH = 5;
  constexpr std::uint32_t kAlphas[] = {0, 1, 127, 128, 129, 200, 255};
  auto paint = [&] {
    platform::Image img;
    img.w = kW, img.h = kH;
    img.pixels.resize(kW * kH);
    for (int i = 0; i < kW * kH; ++i) img.pixels[i] = kAlphas[(i * 5 + i / kW) % 7] << 24 | 0x00336699u;
    return img;
  };
  const platform::Image picture = paint();
  t->sprites().setProvider([&](const std::string& name) -> std::unique_ptr<engine::Sprite> {
    return engine::Sprite::fromImages(name, {paint()}, 0, 0);
  });
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<engine::Entity>(0, 0);
  e->setSprite("spr_holes");
  t->render();
  const engine::Sprite& s = *e->sprite;
  ASSERT_TRUE(s.frames[0].image.pixels.empty()) << "only the mask is kept";
  ASSERT_FALSE(s.frames[0].mask.empty());
  EXPECT_LE(s.frames[0].mask.size(), static_cast<std::size_t>(kW * kH + 7) / 8) << "a bit a pixel";
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      EXPECT_EQ(s.opaqueAt(0, x, y), picture.alphaAt(x, y) >= 128) << "pixel " << x << "," << y;
}

// An opaque picture needs no mask for touches: the whole box is the picture.
TEST(Sprites, OpaqueOnesKeepNoMaskAndAreTouchedAllOver) {
  TestGame t;
  t->sprites().setProvider([](const std::string& name) -> std::unique_ptr<engine::Sprite> {
    platform::Image img;
    img.w = 40, img.h = 20;
    img.pixels.assign(40 * 20, 0xFF336699u);
    return engine::Sprite::fromImages(name, {img}, 20, 10);
  });
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* e = t->create<engine::Entity>(100, 100);
  e->setSprite("spr_solid");
  t->render();
  const engine::Sprite& s = *e->sprite;
  EXPECT_TRUE(s.frames[0].image.pixels.empty());
  EXPECT_TRUE(s.frames[0].mask.empty());
  EXPECT_TRUE(e->hitPrecise(81, 91));
  EXPECT_TRUE(e->hitPrecise(119, 109));
  EXPECT_FALSE(e->hitPrecise(121, 100));
  EXPECT_FALSE(e->hitPrecise(100, 111));
}

// Frames read on demand are read once, and only when drawn in sight.
TEST(Sprites, OnDemandFramesAreReadOnceAndOnlyWhenDrawnInSight) {
  TestGame t({.draw = true});
  std::vector<int> reads;
  const auto* s = t->sprites().add(engine::Sprite::onDemand("spr_lazy", 3, 10, 10, [&reads](int f, platform::Image& out) {
    reads.push_back(f);
    out.w = out.h = 10;
    out.pixels.assign(100, 0xFF0000FFu);
    return true;
  }));
  t->addScene({"s", 1024, 576, nullptr});
  t->startScene("s");
  auto* seen = t->create<engine::Entity>(100, 100);
  seen->setSprite(s);
  seen->imageSpeed = 0, seen->imageIndex = 1;
  auto* away = t->create<engine::Entity>(-200, 100);
  away->setSprite(s);
  away->imageSpeed = 0, away->imageIndex = 2;
  t.step(3);
  EXPECT_EQ(reads, std::vector<int>{1});
  away->x = 500;
  t.step();
  EXPECT_EQ(reads, (std::vector<int>{1, 2}));
}


// When a scene ends, the pictures of sprites drawn longest ago go past the budget; a sprite let
// go still answers touches and is painted again when it is drawn.
TEST(Sprites, SceneEndsLetTheOldestPicturesGoBeyondTheBudget) {
  TestGame t({.draw = true});
  int painted = 0;
  t->sprites().setProvider([&painted](const std::string& name) -> std::unique_ptr<engine::Sprite> {
    ++painted;
    platform::Image img;
    img.w = 1500, img.h = 1000;  // 6 MB a copy: two do not fit the budget
    img.pixels.assign(static_cast<std::size_t>(img.w) * img.h, 0xFF00FF00u);
    return engine::Sprite::fromImages(name, {img}, 0, 0);
  });
  for (const char* scene : {"first", "second", "third"})
    t->addScene({scene, 1024, 576, [scene](engine::Game& g) {
                   auto* e = g.create<engine::Entity>(0, 0);
                   e->setSprite(std::string("spr_") + scene);
                 }});
  t->startScene("first");
  t.step();
  const engine::Sprite* first = t->sprites().find("spr_first");
  ASSERT_NE(first->frames[0].texture, 0);
  t->gotoScene("second");
  t.step();
  t.step();
  EXPECT_TRUE(t->renderer().textureValid(first->frames[0].texture)) << "the last scene's pictures stay";
  t->gotoScene("third");
  t.step();
  EXPECT_FALSE(t->renderer().textureValid(first->frames[0].texture));
  EXPECT_TRUE(first->frames[0].image.pixels.empty());
  EXPECT_TRUE(first->opaqueAt(0, 10, 10)) << "its mask is kept for touches";
  EXPECT_TRUE(t->renderer().textureValid(t->sprites().find("spr_second")->frames[0].texture));
  EXPECT_NE(first->texture(0, t->renderer()), 0);
  EXPECT_EQ(painted, 4) << "painted again when drawn again";
}

// Touch masks are bounded too: past the mask budget the masks of the sprites drawn longest ago
// go, and such a sprite, painted again for the touch, still answers it exactly.
TEST(Sprites, SceneEndsLetTheOldestMasksGoBeyondTheirBudget) {
  TestGame t({.draw = true});
  int painted = 0;
  t->sprites().setProvider([&painted](const std::string& name) -> std::unique_ptr<engine::Sprite> {
    ++painted;
    platform::Image img;
    img.w = 100, img.h = 100;  // a 1 250-byte mask: its left half opaque
    img.pixels.assign(100 * 100, 0);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 50; ++x) img.pixels[y * 100 + x] = 0xFF0000FFu;
    return engine::Sprite::fromImages(name, {img}, 0, 0);
  });
  constexpr int kScenes = 6;
  for (int i = 0; i < kScenes; ++i)
    t->addScene({"s" + std::to_string(i), 1024, 576, [i](engine::Game& g) {
                   g.create<engine::Entity>(0, 0)->setSprite("spr_" + std::to_string(i));
                 }});
  for (int i = 0; i < kScenes; ++i) {
    t->gotoScene("s" + std::to_string(i));
    t.step(2);
  }
  t->sprites().trim(engine::kSpriteBudgetBytes, t->renderer(), 3'125);
  EXPECT_LE(t->sprites().maskBytes(), 3'125u);
  const engine::Sprite* oldest = t->sprites().made("spr_0");
  ASSERT_NE(oldest, nullptr);
  EXPECT_TRUE(oldest->frames[0].mask.empty()) << "the oldest mask went";
  EXPECT_FALSE(t->sprites().made("spr_5")->frames[0].mask.empty()) << "the newest stays";
  const int before = painted;
  EXPECT_TRUE(oldest->opaqueAt(0, 10, 10));
  EXPECT_FALSE(oldest->opaqueAt(0, 90, 10));
  EXPECT_EQ(painted, before + 1) << "painted once for the touch, then held as a mask";
  EXPECT_TRUE(oldest->frames[0].image.pixels.empty());
}

}  // namespace
