// The overlay queries and actions that lower features use: silent where no owner answers, and
// following the owners' entities once the game is wired.
#include <gtest/gtest.h>

#include "menu/windows/exit_window_background.h"
#include "parents/gate/obj_parental.h"
#include "tests/menu/menu_fixture.h"
#include "ui/overlays.h"

namespace {

// Pairs an overlay query with its name, so one loop can ask all six and a failure says which one
// answered wrongly. The tests first empty the hook table, then use the menu's own game, where the
// same calls have to reach real windows, dim layers and gate buttons.
struct Query {
  const char* name;
  bool (*ask)(engine::Game&);
};
const Query kQueries[] = {{"exitWindowUp", ui::exitWindowUp},     {"ratingWindowUp", ui::ratingWindowUp},
                          {"dimLayerUp", ui::dimLayerUp},         {"languageListUp", ui::languageListUp},
                          {"parentalGateUp", ui::parentalGateUp}, {"langChosen", ui::langChosen}};

TEST(OverlayHooks, WithNoOwnerEveryQueryAnswersNoAndEveryActionDoesNothing) {
  testing_support::TestGame t;
  // Replaces this game's hooks with a default-made set, so the calls below find no owner.
  t->service<ui::OverlayHooks>() = {};
  for (const auto& q : kQueries) EXPECT_FALSE(q.ask(t.game())) << q.name;
  // Counts entities of every type, so anything an action creates shows as a difference.
  const int before = t->count<engine::Entity>();
  ui::createDimLayer(t.game());
  ui::removeDimLayers(t.game());
  ui::refreshMenuButtons(t.game());
  ui::refreshCarousel(t.game());
  ui::restartMenuGreeting(t.game());
  ui::rebuildCarousel(t.game());
  ui::addParentalGateButton(t.game(), 10, 10);
  EXPECT_EQ(t->count<engine::Entity>(), before);
}

TEST(OverlayHooks, TheMenusWindowsAndDimLayersAnswerThroughTheHooks) {
  menu_test::MenuGame m;
  auto& g = m.game();
  EXPECT_TRUE(ui::langChosen(g));
  EXPECT_FALSE(ui::exitWindowUp(g));
  EXPECT_FALSE(ui::dimLayerUp(g));
  m.back();
  m.step(2);
  EXPECT_TRUE(ui::exitWindowUp(g));
  EXPECT_TRUE(ui::dimLayerUp(g));
  EXPECT_FALSE(ui::ratingWindowUp(g));
  EXPECT_FALSE(ui::languageListUp(g));

  ui::createDimLayer(g);
  // Two: the layer that came with the exit window, plus the one just asked for.
  EXPECT_EQ(g.count<menu::exitWindowBackground>(), 2);
  ui::removeDimLayers(g);
  m.step();
  EXPECT_FALSE(ui::dimLayerUp(g));
}

TEST(OverlayHooks, TheMenuPlacesTheParentsCornersGateButton) {
  menu_test::MenuGame m;
  auto& g = m.game();
  ASSERT_EQ(g.count<parents::obj_parental>(), 1);
  const auto* button = g.first<parents::obj_parental>();
  EXPECT_EQ(button->x, g.sceneWidth() - 62.0);
  EXPECT_EQ(button->y, 186);
  ui::addParentalGateButton(g, 5, 7);
  // Adding doesn't look for a button already there: the menu's one plus this makes two.
  EXPECT_EQ(g.count<parents::obj_parental>(), 2);
}

}  // namespace
