// Drawing only what changed gives the very pixels of drawing every frame whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// A picture with soft edges and see-through parts, or a fully opaque one.
std::unique_ptr<engine::Sprite> picture(const std::string& name, bool opaque) {
  platform::Image img;
  img.w = 37, img.h = 23;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const std::uint32_t a = opaque ? 255 : static_cast<std::uint32_t>((x * 7 + y * 11) % 256);
      img.pixels.push_back(a << 24 | static_cast<std::uint32_t>(y * 10) << 16 | static_cast<std::uint32_t>(x * 6) << 8 | 90);
    }
  auto s = engine::Sprite::fromImages(name, {img}, 18, 11);
  return s;
}

// One thing on screen whose look is drawn from a few numbers the test changes.
class Shape : public engine::Entity {
 public:
  int kind = 0;
  double size = 20, turn = 0, scaleX = 1, scaleY = 1, alpha = 1;
  platform::Rgba colour{200, 40, 40, 255};
  const engine::Sprite* soft = nullptr;
  const engine::Sprite* solid = nullptr;

  void onDraw() override {
    auto& d = game().draw();
    switch (kind) {
      case 0: return d.rect(x - size, y - size / 2, x + size, y + size / 2, colour, alpha);
      case 1: return d.circle(x, y, size, colour, alpha);
      case 2: return d.sprite(soft, 0, x, y, scaleX, scaleY, turn, {255, 255, 255, 255}, alpha);
      case 3: return d.sprite(solid, 0, x, y, scaleX, scaleY, turn, colour, alpha);
      case 4: return d.line(x - size, y, x + size, y + size / 3, 5, colour, alpha);
      case 5: return d.roundRect(x - size, y - size, x + size, y + size, size / 3, colour, alpha);
      case 6: return d.text(x, y, "Ab", {static_cast<int>(size), true, false, colour}, alpha);
      default: return d.spritePart(solid, 0, 3, 2, 20, 15, x, y, scaleX, scaleY, colour, alpha);
    }
  }
};

// A scene of its own started, with a soft and a solid picture to draw.
std::pair<const engine::Sprite*, const engine::Sprite*> startWithPictures(engine::Game& game) {
  const engine::Sprite* soft = game.sprites().add(picture("soft", false));
  const engine::Sprite* solid = game.sprites().add(picture("solid", true));
  game.addScene({"s", 1024, 576, nullptr});
  game.startScene("s");
  return {soft, solid};
}

struct Layout {
  const char* name;
  int width, height;
  bool secondView;  // a second view over part of the scene, magnified
};
void PrintTo(const Layout& c, std::ostream* os) { *os << c.name; }

class DrawingOnlyWhatChanged : public testing::TestWithParam<Layout> {};

// The same random scene, changed at random frame after frame, in two games: one draws only what
// changed, the other every frame whole.
TEST_P(DrawingOnlyWhatChanged, GivesTheSamePixelsAsDrawingEverything) {
  const Layout layout = GetParam();
  TestGame partial({.width = layout.width, .height = layout.height, .draw = true});
  TestGame whole({.width = layout.width, .height = layout.height, .draw = true, .drawAll = true});
  std::vector<Shape*> shapes[2];
  TestGame* games[2] = {&partial, &whole};
  for (int g = 0; g < 2; ++g) {
    engine::Game& game = games[g]->game();
    const auto [soft, solid] = startWithPictures(game);
    if (layout.secondView) {
      auto& v = game.views()[1];
      v.visible = true;
      v.x = 100, v.y = 100, v.w = 200, v.h = 120;
      v.portX = 20, v.portY = 30, v.portW = 400, v.portH = 240;
    }
    std::mt19937 rng(7);  // the same scene in both games
    for (int i = 0; i < 60; ++i) {
      auto* s = game.create<Shape>(rng() % 1024, rng() % 576, static_cast<double>(rng() % 10));
      s->kind = static_cast<int>(rng() % 8);
      s->soft = soft, s->solid = solid;
      shapes[g].push_back(s);
    }
    // An opaque fill over the whole scene at the back, as a backdrop: nothing under it is seen.
    auto* back = game.create<Shape>(512, 288, 9.5);
    back->size = 600, back->colour = {90, 160, 220, 255};
    shapes[g].push_back(back);
  }
  std::mt19937 changes(11);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int frame = 0; frame < 120; ++frame) {
    // A few shapes change each frame, in every way a shape can change.
    const int n = static_cast<int>(changes() % 4);
    for (int k = 0; k < n; ++k) {
      const std::size_t i = changes() % shapes[0].size();
      const int what = static_cast<int>(changes() % 8);
      const double amount = unit(changes);
      for (int g = 0; g < 2; ++g) {
        Shape* s = shapes[g][i];
        switch (what) {
          case 0: s->x += amount * 40 - 20, s->y += amount * 10 - 5; break;
          case 1: s->setDepth(std::floor(amount * 10)); break;
          case 2: s->colour = {static_cast<std::uint8_t>(amount * 255), 90, 200, 255}; break;
          case 3: s->alpha = amount; break;
          case 4: s->turn = amount * 360; break;
          case 5: s->scaleX = 0.5 + amount * 2, s->scaleY = amount > 0.5 ? -1 : 1.3; break;
          case 6: s->visible = !s->visible; break;
          default: s->size = 5 + amount * 60; break;
        }
      }
    }
    if (frame % 40 == 39)  // one leaves and another comes
      for (int g = 0; g < 2; ++g) {
        shapes[g].front()->destroy();
        shapes[g].erase(shapes[g].begin());
        auto* s = games[g]->game().create<Shape>(300 + frame, 200, 3);
        s->kind = frame % 8;
        s->soft = shapes[g][0]->soft, s->solid = shapes[g][0]->solid;
        shapes[g].push_back(s);
      }
    partial.step();
    whole.step();
    const auto a = partial->screenshot(), b = whole->screenshot();
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    std::size_t differing = 0;
    for (std::size_t p = 0; p < a.pixels.size(); ++p) differing += a.pixels[p] != b.pixels[p];
    ASSERT_EQ(differing, 0u) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DrawingOnlyWhatChanged,
                         testing::Values(Layout{"SceneSize", 1024, 576, false}, Layout{"WiderWithBars", 1280, 600, false},
                                         Layout{"SecondView", 1024, 576, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pulse over a still stack of every kind of drawing (under a see-through dim), as the first run's
// language list has: what lies under the pulse is drawn from a kept picture, and a change beneath
// it (a colour, a shape coming in between) is never hidden by that picture.
TEST(DrawingOnlyWhatChanged, APulseOverAStillStackShowsTheSamePixelsFromAKeptPicture) {
  TestGame partial({.draw = true});
  TestGame whole({.draw = true, .drawAll = true});
  TestGame* games[2] = {&partial, &whole};
  Shape* pulse[2];
  Shape* beneath[2];
  for (int g = 0; g < 2; ++g) {
    engine::Game& game = games[g]->game();
    const auto [soft, solid] = startWithPictures(game);
    auto* back = game.create<Shape>(512, 288, 20);
    back->size = 600, back->colour = {90, 160, 220, 255};
    for (int kind = 1; kind < 8; ++kind) {
      auto* s = game.create<Shape>(300 + kind * 7, 200 + kind * 3, 19 - kind);
      s->kind = kind, s->soft = soft, s->solid = solid, s->size = 30, s->turn = kind * 11, s->alpha = 0.8;
      s->scaleX = 1.5, s->scaleY = 1.2;
      if (kind == 4) beneath[g] = s;
    }
    auto* dim = game.create<Shape>(512, 288, 5);
    dim->size = 700, dim->colour = {0, 0, 0, 255}, dim->alpha = 0.7;
    pulse[g] = game.create<Shape>(320, 210, 0);
    pulse[g]->kind = 2, pulse[g]->soft = soft;
  }
  for (int frame = 0; frame < 80; ++frame) {
    for (int g = 0; g < 2; ++g) {
      pulse[g]->scaleX = pulse[g]->scaleY = 1 + (frame % 20 < 10 ? frame % 20 : 20 - frame % 20) * 0.1;
      if (frame == 40) beneath[g]->colour = {250, 250, 40, 255};
      if (frame == 60) {
        auto* between = games[g]->game().create<Shape>(322, 212, 3);
        between->size = 12, between->colour = {0, 255, 0, 255};
      }
    }
    partial.step();
    whole.step();
    const auto a = partial->screenshot(), b = whole->screenshot();
    ASSERT_EQ(a.pixels, b.pixels) << "frame " << frame;
    if (frame == 30) {
      EXPECT_GT(partial->keptUnderlays(), 0) << "the stack under the pulse is kept";
    }
  }
  EXPECT_GT(partial->keptUnderlays(), 0);
}

// Fading dots drawn along a long stroke, one more each frame, led by a moving picture: a hand
// showing how a letter is written.
class Trail : public engine::Entity {
 public:
  static constexpr int kFade = 80;  // frames a dot takes to fade
  int drawn = 0;
  const engine::Sprite* hand = nullptr;
  void onDraw() override {
    auto& d = game().draw();
    for (int k = std::max(0, drawn - kFade); k < drawn; ++k)
      d.circle(200 + k * 3.7, 100 + k * 4.3, 9, {255, 255, 255, 255}, 0.7 * (1 - (drawn - k) / double(kFade)));
    d.sprite(hand, 0, 200 + drawn * 3.7, 100 + drawn * 4.3);
  }
};

// Such a trail reaches over a good part of the screen, above a still stack: the stack is kept as
// a picture while the trail grows, and the pixels stay exact.
TEST(DrawingOnlyWhatChanged, AGrowingTrailOverAStillStackKeepsTheStackBeneathIt) {
  TestGame partial({.draw = true});
  TestGame whole({.draw = true, .drawAll = true});
  TestGame* games[2] = {&partial, &whole};
  Trail* trail[2];
  const engine::Sprite* letter = nullptr;
  for (int g = 0; g < 2; ++g) {
    engine::Game& game = games[g]->game();
    const auto [soft, solid] = startWithPictures(game);
    auto* back = game.create<Shape>(512, 288, 20);
    back->size = 600, back->colour = {90, 160, 220, 255};
    for (int kind = 2; kind < 4; ++kind) {
      auto* letter = game.create<Shape>(350, 290, 19 - kind);
      letter->kind = kind, letter->soft = soft, letter->solid = solid, letter->alpha = 0.9;
      letter->scaleX = letter->scaleY = 8;
    }
    if (g == 0) letter = solid;
    trail[g] = game.create<Trail>(0, 0, 0);
    trail[g]->hand = soft;
  }
  int letterDraws = 0;
  const platform::TextureId letterTexture = letter->texture(0, partial->renderer());
  for (int frame = 0; frame < 110; ++frame) {
    for (Trail* t : trail) ++t->drawn;
    // Past half its length, the trail reaches over more than an eighth of the screen.
    partial.parts().renderer->recordDraws(frame >= 60);
    partial.parts().renderer->clearDraws();
    partial.step();
    whole.step();
    const auto a = partial->screenshot(), b = whole->screenshot();
    ASSERT_EQ(a.pixels, b.pixels) << "frame " << frame;
    for (const auto& d : partial.parts().renderer->draws()) letterDraws += d.texture == letterTexture;
  }
  EXPECT_LT(letterDraws, 25) << "the letter under the trail is drawn again on most of 50 frames";
}

// A dim coming over the whole screen while a badge beneath it still grows, as the first run's menu
// has when its language list opens: away from the badge, the screen already shows what lies under
// the dim, so only the dim and what is above it are drawn there, and the pixels stay exact.
TEST(DrawingOnlyWhatChanged, ALayerComingOverAChangingFrameIsDrawnOverWhatTheScreenShows) {
  TestGame partial({.draw = true});
  TestGame whole({.draw = true, .drawAll = true});
  TestGame* games[2] = {&partial, &whole};
  Shape* badge[2];
  const engine::Sprite* soft[2];
  for (int g = 0; g < 2; ++g) {
    engine::Game& game = games[g]->game();
    const auto pictures = startWithPictures(game);
    soft[g] = pictures.first;
    auto* back = game.create<Shape>(512, 288, 20);
    back->size = 600, back->colour = {90, 160, 220, 255};
    for (int k = 0; k < 6; ++k) {  // stretched pictures spread over the screen, one beside the badge
      auto* s = game.create<Shape>(120 + k * 160, k % 2 ? 150 : 420, 15);
      s->kind = 2, s->soft = pictures.first, s->scaleX = 2.5, s->scaleY = 1.7;
    }
    badge[g] = game.create<Shape>(480, 420, 10);
    badge[g]->kind = 3, badge[g]->solid = pictures.second, badge[g]->scaleX = badge[g]->scaleY = 0.3;
  }
  for (int frame = 0; frame < 12; ++frame) {
    for (int g = 0; g < 2; ++g) {
      badge[g]->scaleX = badge[g]->scaleY = 0.3 + frame * 0.2;
      if (frame == 6) {
        auto* dim = games[g]->game().create<Shape>(512, 288, 5);
        dim->size = 700, dim->colour = {0, 0, 0, 255}, dim->alpha = 0.7;
        auto* above = games[g]->game().create<Shape>(200, 150, 0);  // stretched too
        above->kind = 2, above->soft = soft[g], above->scaleX = above->scaleY = 3;
      }
    }
    partial.parts().renderer->recordDraws(frame == 6);  // the frame the dim comes in
    partial.step();
    whole.step();
    const auto a = partial->screenshot(), b = whole->screenshot();
    ASSERT_EQ(a.pixels, b.pixels) << "frame " << frame;
  }
  const platform::TextureId softTexture = soft[0]->texture(0, *partial.parts().renderer);
  const auto& draws = partial.parts().renderer->draws();
  const auto beneath = std::count_if(draws.begin(), draws.end(), [&](const platform::sdl::DrawRecord& d) {
    return d.texture == softTexture && d.dest.w < 37 * 3 - 1;  // one of the six, not the one above the dim
  });
  EXPECT_LE(beneath, 1) << "only the picture beside the badge is drawn again beneath the dim";
}

class Mover : public engine::Entity {
 public:
  void onDraw() override { game().draw().rect(x, y, x + 10, y + 10, {0, 200, 0, 255}); }
};

TEST(DrawingOnlyWhatChanged, DrawsNothingForAnUnchangedFrameAndLittleForALittleChange) {
  TestGame t({.draw = true});
  t->addScene({"s", 1024, 576, [](engine::Game& g) {
                 g.create<Mover>(100, 100);
                 g.create<Mover>(800, 400);
               }});
  t->startScene("s");
  t.step();
  ASSERT_EQ(t->lastDrawnRects().size(), 1u);  // the first frame is drawn whole
  EXPECT_EQ(t->lastDrawnRects()[0].w, 1024);
  t.step();
  EXPECT_TRUE(t->lastDrawnRects().empty());
  t->first<Mover>()->x += 3;
  t.step();
  ASSERT_EQ(t->lastDrawnRects().size(), 1u);
  const auto r = t->lastDrawnRects()[0];
  EXPECT_LE(r.w * r.h, 20 * 16);  // the old place and the new, not the other square
  EXPECT_LE(r.x, 100);
  EXPECT_GE(r.x + r.w, 113);
}

}  // namespace
