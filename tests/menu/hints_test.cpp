// Hint hands and help tips: the click hand's and the drag hand's timelines, the help button.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/obj_hand_click.h"
#include "menu/windows/exit_window_background.h"
#include "tests/menu/menu_fixture.h"
#include "ui/buttons/games_help_tip.h"
#include "ui/buttons/help_button.h"
#include "ui/obj_hand_drag.h"

#include "tests/support/test_game.h"

namespace {

using namespace menu_test;

// The hand lives for 41 steps and is gone after the 42nd. It shows the pressing picture, frame 1,
// from step 14 to step 25.
TEST(ClickHand, FadesInTapsOnceAndGoesAfterFortyTwoFrames) {
  MenuGame m;
  auto* hand = menu::show_click_hand(m.game(), 300, 300);
  // Taken while the hand is alive: once it has gone the pointer must not be read, and the id is
  // what can still be asked about. For the same reason the loop leaves before it touches the hand.
  const std::uint64_t id = hand->id();
  std::vector<int> frames;
  std::vector<double> alphas;
  for (int f = 1; f <= 42; ++f) {
    m.step(1);
    if (!m.game().isAlive(id)) break;
    frames.push_back(static_cast<int>(hand->imageIndex));
    alphas.push_back(hand->alpha);
  }
  EXPECT_FALSE(m.game().isAlive(id));
  ASSERT_EQ(frames.size(), 41u);
  for (int f = 1; f <= 41; ++f) EXPECT_EQ(frames[f - 1], f >= 14 && f < 26 ? 1 : 0) << "frame " << f;
  EXPECT_NEAR(alphas[0], 0.1, 1e-9);
  EXPECT_NEAR(alphas[12], 1.0, 1e-9);
  // The wide tolerance accepts an alpha up to 0.21, enough to tell a nearly faded hand from a full
  // one.
  EXPECT_NEAR(alphas[40], 0.1 * 1, 0.11) << "fading out before it goes";
}

// The hand closes by step 14 but stays at the start for a while. The speed is measured over five
// steps well inside the path, which at 12 units a step takes 300 / 12 = 25 steps.
TEST(DragHand, GrabsFollowsItsPathAtTwelveUnitsAFrameAndLetsGo) {
  MenuGame m;
  auto* hand = ui::show_drag_hand(m.game(), {200, 300, 500, 300});
  const std::uint64_t id = hand->id();
  EXPECT_DOUBLE_EQ(hand->depth(), -10000);
  EXPECT_DOUBLE_EQ(hand->x, 200);
  m.step(14);
  EXPECT_EQ(hand->imageIndex, 1);
  EXPECT_DOUBLE_EQ(hand->x, 200);
  m.step(10);
  const double start = hand->x;
  m.step(5);
  EXPECT_NEAR(hand->x - start, 5 * 12, 1e-6);
  int frames = 0;
  while (hand->onPath() && frames < 100) m.step(1), ++frames;
  EXPECT_NEAR(hand->x, 500, 1e-6);
  EXPECT_EQ(hand->imageIndex, 0);
  m.step(30);
  EXPECT_FALSE(m.game().isAlive(id));
}

TEST(DragHand, TwoHandsRunTheirOwnTimelines) {
  MenuGame m;
  auto* first = ui::show_drag_hand(m.game(), {100, 200, 400, 200});
  // Long enough for the first hand to finish and go, so its pointer is replaced by a new hand
  // below.
  m.step(300);
  EXPECT_EQ(m.count<ui::obj_hand_drag>(), 0);
  first = ui::show_drag_hand(m.game(), {100, 200, 400, 200});
  m.step(20);
  auto* second = ui::show_drag_hand(m.game(), {100, 400, 400, 400});
  // The first hand is now 30 steps old and moving, the second 10 steps old and still open. A
  // shared timeline would put both in the same state.
  m.step(10);
  EXPECT_TRUE(first->onPath());
  EXPECT_FALSE(second->onPath());
  EXPECT_EQ(first->imageIndex, 1);
  EXPECT_EQ(second->imageIndex, 0);
}

TEST(HelpButton, OpensTheTipOverADimLayerExceptInThePickGrid) {
  struct Case {
    const char* scene;
    bool tip;
  };
  for (const Case c : {Case{"reviewRoom", true}, Case{"room_trace_pick_letter", false}}) {
    // The pick grid's own first-time help already shown.
    MenuGame m({.store = [](progress::GameProgress& p) { p.set("mainGameHelpEn", true); }});
    m.game().gotoScene(c.scene);
    // Lets the scene change take effect before the button is created, so the button belongs to the
    // new scene.
    m.step(1);
    m.game().create<ui::HelpButton>(950, 500, -50);
    m.tap(950, 500);
    m.step(3);
    EXPECT_EQ(m.count<ui::GamesHelpTip>(), c.tip ? 1 : 0) << c.scene;
    EXPECT_EQ(m.count<menu::exitWindowBackground>(), c.tip ? 1 : 0) << c.scene;
  }
}

// Spanish and Russian have frames of their own; the other codes tried here share frame 0 with
// English.
TEST(HelpTip, ShowsTheFrameOfTheLanguage) {
  testing_support::TestGame t;
  struct Case {
    const char* code;
    int frame;
  };
  for (const Case c : {Case{"en", 0}, Case{"es", 1}, Case{"ru", 2}, Case{"pt", 0}, Case{"fr", 0}})
    EXPECT_EQ(ui::helpTipFrame(t.game(), c.code), c.frame) << c.code;
}

}  // namespace
