// Fitting scenes to screens of every shape: the scene background's scheme, setup_view's scheme and
// the vertical anchoring, first as arithmetic, then through a game.
#include <gtest/gtest.h>

#include "display/adaptive.h"
#include "display/adaptive_mt.h"
#include "display/background.h"
#include "display/screen_fit.h"
#include "display/setup_view.h"
#include "tests/support/test_game.h"

namespace {

// Checks how much of a scene each screen shows and which pixels it covers. fitScene and
// fitReference are given screen sizes and compared with worked tables; then scenes in a TestGame
// show that creating a background or calling setup_view puts such a fit into the game's views, and
// that anchored entities move to match. The two schemes use different scene heights, 576 for
// fitScene and 575 for the reference, so their numbers cannot be exchanged.
constexpr int kW = 1024, kH = 576;

// Just view 0 is set up, so the bars expected in views 1 and 2 have to come from fitScene.
engine::Views startViews() {
  engine::Views v{};
  v[0].visible = true;
  v[0].w = kW, v[0].h = kH;
  return v;
}

TEST(SceneFit, ScreensOfEveryShape) {
  struct Case {
    const char* what;
    int dw, dh;
    bool bars;
    double viewY, viewH;
    int portX, portW, leftBar, rightBar;
  };
  // About 575.28, a little under 576: with side bars a sliver of the scene, about 0.36 units, is
  // cut above and below.
  const double barredH = kW / 1.78;
  // Up to 1.78 the scene fills the width and the view height follows: 1280 by 800 gives 1024 * 800
  // / 1280 = 640, so y is (576 - 640) / 2 = -32. Beyond it bars take the rest: 1080 * 1.78 =
  // 1922.4 gives a port of 1922 and leaves 418 pixels, 209 for each bar.
  const Case cases[] = {
      {"16:9 is not longer than 1.78", 1920, 1080, false, 0, 576, 0, 1920, 0, 0},
      {"13:6 long phone", 2340, 1080, true, (kH - barredH) / 2, barredH, 209, 1922, 209, 209},
      {"2:1", 2000, 1000, true, (kH - barredH) / 2, barredH, 110, 1780, 110, 110},
      {"4:3 tablet", 1024, 768, false, -96, 768, 0, 1024, 0, 0},
      {"16:10", 1280, 800, false, (kH - 640.0) / 2, 640, 0, 1280, 0, 0},
      {"the default window", 1024, 576, false, 0, 576, 0, 1024, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = display::fitScene(startViews(), kW, kH, c.dw, c.dh);
    const auto& v = fit.views[0];
    EXPECT_EQ(fit.sideBars, c.bars);
    EXPECT_TRUE(v.visible);
    EXPECT_DOUBLE_EQ(v.x, 0);
    EXPECT_DOUBLE_EQ(v.w, kW) << "the whole width is always shown";
    EXPECT_NEAR(v.y, c.viewY, 1e-9);
    EXPECT_NEAR(v.h, c.viewH, 1e-9);
    EXPECT_EQ(v.portX, c.portX);
    EXPECT_EQ(v.portY, 0);
    EXPECT_EQ(v.portW, c.portW);
    EXPECT_EQ(v.portH, c.dh);
    // Never distorted: the port has the view's shape, to the rounding of one pixel.
    EXPECT_NEAR(v.portW / v.w, v.portH / v.h, 1.0 / v.h);
    EXPECT_EQ(fit.views[1].visible, c.bars);
    EXPECT_EQ(fit.views[2].visible, c.bars);
    if (c.bars) {
      const auto &l = fit.views[1], &r = fit.views[2];
      EXPECT_EQ(l.portX, 0);
      EXPECT_EQ(l.portW, c.leftBar);
      EXPECT_EQ(r.portX, v.portX + v.portW);
      EXPECT_EQ(r.portW, c.rightBar);
      EXPECT_EQ(r.portX + r.portW, c.dw) << "the bars and the view tile the screen";
      EXPECT_EQ(l.portH, c.dh);
      EXPECT_DOUBLE_EQ(l.w, 1);
      EXPECT_DOUBLE_EQ(l.h, 1);
    }
  }
}

// Portrait and squarish screens are fitted as the tallest landscape one (1024 : 800): the scene
// fills the width at that shape between a bar above and one below, never a thin strip.
TEST(SceneFit, ScreensTallerThanTheTallestGetBarsAboveAndBelow) {
  // The view is held to 800 units for a width of 1024. At 1080 by 1920 that is 1080 * 800 / 1024 =
  // 843.75 pixels, so 844 between bars of 538. At 1000 by 1000 it is 781.25, but the port is 782,
  // which is what two equal bars of 109 leave.
  const struct {
    const char* what;
    int dw, dh;
    bool bars;
    int portY, portH;
  } cases[] = {
      {"portrait phone", 1080, 1920, true, 538, 844},
      {"portrait tablet", 768, 1024, true, 212, 600},
      {"square", 1000, 1000, true, 109, 782},
      {"the tallest itself", 1024, 800, false, 0, 800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = display::fitScene(startViews(), kW, kH, c.dw, c.dh);
    const auto& v = fit.views[0];
    EXPECT_FALSE(fit.sideBars);
    EXPECT_DOUBLE_EQ(v.w, kW);
    EXPECT_NEAR(v.h, 800, 1e-9) << "as tall as on the tallest screen, no taller";
    EXPECT_NEAR(v.y, (kH - 800) / 2.0, 1e-9);
    EXPECT_EQ(v.portX, 0);
    EXPECT_EQ(v.portW, c.dw);
    EXPECT_EQ(v.portY, c.portY);
    EXPECT_EQ(v.portH, c.portH);
    EXPECT_NEAR(v.portW / v.w, v.portH / v.h, 1.0 / v.h);
    const auto &top = fit.views[1], &bottom = fit.views[2];
    EXPECT_EQ(top.visible, c.bars);
    EXPECT_EQ(bottom.visible, c.bars);
    if (!c.bars) continue;
    EXPECT_EQ(top.portY, 0);
    EXPECT_EQ(top.portH, v.portY);
    EXPECT_EQ(bottom.portY, v.portY + v.portH);
    EXPECT_EQ(bottom.portY + bottom.portH, c.dh) << "the bars and the view tile the screen";
    EXPECT_EQ(top.portW, c.dw);
  }
}

TEST(SceneFit, LongPhoneBarsAreAFifthOfTheHeight) {
  const auto fit = display::fitScene(startViews(), kW, kH, 2340, 1080);
  EXPECT_NEAR(fit.views[1].portW / 1080.0, (2340.0 / 1080 - 1.78) / 2, 0.001);
  EXPECT_NEAR(fit.views[1].portW / 1080.0, 0.193, 0.001);
  // The text is compared whole, spacing included: r is 1922 / 1080 and s is 1922 / 1024, the
  // pixels per scene unit.
  EXPECT_EQ(fit.logLine, "RESIZE. W:1922   H: 1080   r: 1.77963 s:1.87695");
}

TEST(ReferenceFit, WindowsOfEveryShape) {
  struct Case {
    const char* what;
    int ww, wh;
    double x, y, w, h;
    int portW, portH;
  };
  // The view grows from 1024 by 575 on the side the window has to spare: 2000 by 1000 shows 1150
  // units, from (1024 - 1150) / 2 = -63. Past the limits the view is held at 1440 by 575 or 1024
  // by 800, so 3000 by 1000 gets a port 1000 * 1440 / 575 = 2504 wide.
  const Case cases[] = {
      {"2:1", 1150, 575, -63, 0, 1150, 575, 1150, 575},
      {"2:1 at another size", 2000, 1000, -63, 0, 1150, 575, 2000, 1000},
      {"4:3", 1024, 768, 0, -96.5, 1024, 768, 1024, 768},
      {"3:1 clamped to the widest", 3000, 1000, -208, 0, 1440, 575, 2504, 1000},
      {"1:1 clamped to the tallest", 1000, 1000, 0, -112.5, 1024, 800, 1000, 781},
      {"portrait is turned to landscape", 768, 1024, 0, -96.5, 1024, 768, 1024, 768},
      {"the reference itself", 1024, 575, 0, 0, 1024, 575, 1024, 575},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fit = display::fitReference(c.ww, c.wh);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->viewX, c.x, 1e-9);
    EXPECT_NEAR(fit->viewY, c.y, 1e-9);
    EXPECT_NEAR(fit->viewW, c.w, 1e-9);
    EXPECT_NEAR(fit->viewH, c.h, 1e-9);
    EXPECT_EQ(fit->portW, c.portW);
    EXPECT_EQ(fit->portH, c.portH);
  }
  // A window without area has no shape to fit, so the result is empty; a zero height alone is
  // enough.
  EXPECT_FALSE(display::fitReference(0, 0));
  EXPECT_FALSE(display::fitReference(800, 0));
}

// Through a game -------------------------------------------------------------------------------

testing_support::TestGameOptions window(int w, int h) {
  testing_support::TestGameOptions o;
  o.width = w, o.height = h;
  return o;
}

int logCount(engine::Game& game, const std::string& fragment) {
  int n = 0;
  for (const auto& l : game.log().lines()) n += l.find(fragment) != std::string::npos;
  return n;
}

TEST(Background, FitsTheViewsWhenCreated) {
  testing_support::TestGame game(window(2340, 1080));
  game->addScene({"scene", kW, kH, [](engine::Game& g) { g.create<display::background>(0, 0, 1000); }});
  game->startScene("scene");
  // No step has run: the fit and the move from (0, 0) to the scene centre both happen at creation.
  const auto* bg = game->first<display::background>();
  EXPECT_DOUBLE_EQ(bg->x, 512);
  EXPECT_DOUBLE_EQ(bg->y, 288);
  EXPECT_TRUE(game->views()[1].visible);
  EXPECT_EQ(game->views()[0].portX, 209);
  EXPECT_EQ(game->renderer().surfaceWidth(), 2340);
  EXPECT_EQ(game->renderer().surfaceHeight(), 1080);
  EXPECT_EQ(logCount(game.game(), "RESIZE. W:1922   H: 1080"), 1);

  // A finger on the screen lands in the scene through view 0, past the left bar.
  double sx, sy;
  // 209 + 961 = 1170 is the middle of the 2340 pixels, so it must give the middle of the scene.
  game->surfaceToScene(209 + 1922 / 2.0, 540, sx, sy);
  EXPECT_NEAR(sx, 512, 0.5);
  EXPECT_NEAR(sy, 288, 0.5);
}

TEST(SetupView, FitsViewZeroAroundTheReference) {
  testing_support::TestGame game(window(1024, 768));
  game->addScene({"gate", 1024, 575, [](engine::Game& g) { display::setup_view(g); }});
  game->startScene("gate");
  const auto& v = game->views()[0];
  EXPECT_DOUBLE_EQ(v.y, -96.5);
  EXPECT_DOUBLE_EQ(v.h, 768);
  EXPECT_EQ(v.portW, 1024);
  EXPECT_EQ(v.portH, 768);
}

TEST(SetupView, ZeroSizeWindowChangesNothing) {
  testing_support::TestGame game(window(0, 0));  // a window with no area, as when minimised
  // The scene creates nothing that could fit the views, so the call below is the one under test.
  game->addScene({"gate", 1024, 575, nullptr});
  game->startScene("gate");
  // Held by value; a reference would compare the view with itself after the call.
  const engine::View before = game->views()[0];
  display::setup_view(game.game());
  EXPECT_EQ(logCount(game.game(), "Did'ko! window_w=0 window_h=0"), 1);
  const engine::View& after = game->views()[0];
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.w, before.w);
  EXPECT_EQ(after.h, before.h);
  EXPECT_EQ(after.portW, before.portW);
  EXPECT_EQ(after.portH, before.portH);
}

TEST(Anchoring, EntitiesKeepTheirDistanceToTheNearerEdge) {
  testing_support::TestGame game(window(1024, 768));
  display::adaptive* top = nullptr;
  display::adaptive_mt* bottom = nullptr;
  display::adaptive* middle = nullptr;
  game->addScene({"gate", 1024, 575, [&](engine::Game& g) {
                    display::setup_view(g);
                    top = g.create<display::adaptive>(100, 40);
                    bottom = g.create<display::adaptive_mt>(900, 535);
                    middle = g.create<display::adaptive>(500, 287.5);
                  }});
  game->startScene("gate");
  EXPECT_DOUBLE_EQ(top->y, 40) << "not before the first frame";
  game.step(1);
  // The view runs from -96.5 to 671.5. The top entity keeps its 40 units: -96.5 + 40 = -56.5. The
  // bottom one was 40 above 575 and ends at 671.5 - 40 = 631.5.
  EXPECT_DOUBLE_EQ(top->y, -56.5);
  EXPECT_DOUBLE_EQ(bottom->y, 631.5);
  // 287.5 is exactly half of 575, and the tie goes to the bottom edge: 287.5 + 96.5 = 384.
  EXPECT_DOUBLE_EQ(middle->y, 287.5 - 96.5 + 768 - 575);
  EXPECT_DOUBLE_EQ(top->x, 100);
  EXPECT_DOUBLE_EQ(bottom->x, 900);
  game.step(5);
  // Were the shift applied in each frame, y would have moved by another -96.5 every time.
  EXPECT_DOUBLE_EQ(top->y, -56.5) << "anchored once";
}

}  // namespace
