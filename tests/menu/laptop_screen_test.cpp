// The main menu on a laptop's 1366 x 768, a shade longer than 16:9 yet under the side bars' 1.78:
// the whole scene is shown undistorted, nothing the child can press falls outside the screen, and
// a finger lands on what is drawn under it.
#include <gtest/gtest.h>

#include <algorithm>

#include "input/mtObj.h"
#include "menu/carousel/obj_carousel_button.h"
#include "menu/carousel/obj_carousel_scroll_button.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "tests/menu/menu_fixture.h"

namespace {

using namespace menu_test;

constexpr int kScreenW = 1366, kScreenH = 768;

struct Pixel {
  double x, y;
};

// Where a point of the scene is drawn on the screen, through view 0.
Pixel drawnAt(const engine::View& v, double sx, double sy) {
  return {v.portX + (sx - v.x) * v.portW / v.w, v.portY + (sy - v.y) * v.portH / v.h};
}

TEST(LaptopScreen, TheViewShowsTheWholeSceneUndistorted) {
  MenuGame m({.width = kScreenW, .height = kScreenH});
  m.step(2);
  const auto& views = m.game().views();
  const auto& v = views[0];
  EXPECT_FALSE(views[1].visible) << "1.7786 is not longer than 1.78: no side bars";
  EXPECT_FALSE(views[2].visible);
  EXPECT_DOUBLE_EQ(v.x, 0);
  EXPECT_DOUBLE_EQ(v.w, 1024) << "the whole width";
  EXPECT_NEAR(v.h, 1024.0 * kScreenH / kScreenW, 1e-9);
  EXPECT_NEAR(v.y, (576 - v.h) / 2, 1e-9);
  EXPECT_LT(576 - v.h, 0.5) << "less than a pixel of the scene's height is left out";
  EXPECT_EQ(v.portX, 0);
  EXPECT_EQ(v.portY, 0);
  EXPECT_EQ(v.portW, kScreenW);
  EXPECT_EQ(v.portH, kScreenH);
  EXPECT_NEAR(v.portW / v.w, v.portH / v.h, 1.0 / v.h) << "not stretched";
  EXPECT_EQ(m.game().renderer().surfaceWidth(), kScreenW);
  EXPECT_EQ(m.game().renderer().surfaceHeight(), kScreenH);
  // Whatever of the scene a finger may press is drawn on the screen, within a pixel.
  int pressable = 0;
  for (auto* e : m.game().all<input::mtObj>()) {
    if (!e->visible || !e->sprite) continue;
    ++pressable;
    const auto b = e->bounds();
    const Pixel topLeft = drawnAt(v, std::max(b.left, 0.0), std::max(b.top, 0.0));
    const Pixel bottomRight = drawnAt(v, std::min(b.right, 1024.0), std::min(b.bottom, 576.0));
    EXPECT_GE(topLeft.x, -1) << e->sprite->name;
    EXPECT_GE(topLeft.y, -1) << e->sprite->name;
    EXPECT_LE(bottomRight.x, kScreenW + 1) << e->sprite->name;
    EXPECT_LE(bottomRight.y, kScreenH + 1) << e->sprite->name;
  }
  EXPECT_GT(pressable, 5);
}

TEST(LaptopScreen, AFingerLandsOnWhatIsDrawnUnderIt) {
  MenuGame m({.width = kScreenW, .height = kScreenH,
              .store = [](progress::GameProgress& p) {
                for (int n = 1; n <= 3; ++n) p.letter("en", n)->status = progress::LetterStatus::Unlocked;
              }});
  m.step(2);
  const auto& v = m.game().views()[0];
  auto& car = *m.first<menu::obj_menuCarousel>();
  // A finger on the pixel where a thing is drawn reaches the scene at that thing, as the screen's
  // touches do (scripted fingers speak scene units).
  auto fingerOn = [&](const engine::Entity& e) {
    const Pixel p = drawnAt(v, e.x, e.y);
    double sx, sy;
    m.game().surfaceToScene(p.x, p.y, sx, sy);
    EXPECT_NEAR(sx, e.x, 1e-6);
    EXPECT_NEAR(sy, e.y, 1e-6);
    m.tap(sx, sy);
    m.step(2);
  };
  const Pixel card = drawnAt(v, car.buttons[1]->x, car.buttons[1]->y);
  EXPECT_NEAR(card.x, (512 + 200) * kScreenW / 1024.0, 1e-6) << "the second card, 200 units right of the centre";
  fingerOn(*car.buttons[1]);
  EXPECT_EQ(car.moveToID, 1);
  m.step(30);
  EXPECT_EQ(car.currentID, 1);
  fingerOn(*car.scrollButtons[2]);  // near the bottom edge, where a shifted view would miss it
  EXPECT_EQ(car.moveToID, 2);
  EXPECT_TRUE(car.hyperScroll);
}

}  // namespace
