// The overlay queries and actions that lower features use: silent where no owner answers, and
// following the owners' entities once the game is wired.
#include <gtest/gtest.h>

#include "menu/windows/exit_window_background.h"
#include "parents/gate/obj_parental.h"
#include "tests/menu/menu_fixture.h"
#include "ui/overlays.h"

namespace {

struct Query {
  const char* name;
  bool (*ask)(engine::Game&);
};
const Query kQueries[] = {{"exitWindowUp", menu::exitWindowUp},     {"ratingWindowUp", menu::ratingWindowUp},
                          {"dimLayerUp", menu::dimLayerUp},         {"languageListUp", menu::languageListUp},
                          {"parentalGateUp", menu::parentalGateUp}, {"langChosen", menu::langChosen}};

TEST(OverlayHooks, WithNoOwnerEveryQueryAnswersNoAndEveryActionDoesNothing) {
  testing_support::TestGame t;
  t->service<menu::OverlayHooks>() = {};
  for (const auto& q : kQueries) EXPECT_FALSE(q.ask(t.game())) << q.name;
  const int before = t->count<engine::Entity>();
  menu::createDimLayer(t.game());
  menu::removeDimLayers(t.game());
  menu::refreshMenuButtons(t.game());
  menu::refreshCarousel(t.game());
  menu::restartMenuGreeting(t.game());
  menu::rebuildCarousel(t.game());
  menu::addParentalGateButton(t.game(), 10, 10);
  EXPECT_EQ(t->count<engine::Entity>(), before);
}

TEST(OverlayHooks, TheMenusWindowsAndDimLayersAnswerThroughTheHooks) {
  menu_test::MenuGame m;
  auto& g = m.game();
  EXPECT_TRUE(menu::langChosen(g));
  EXPECT_FALSE(menu::exitWindowUp(g));
  EXPECT_FALSE(menu::dimLayerUp(g));
  m.back();
  m.step(2);
  EXPECT_TRUE(menu::exitWindowUp(g));
  EXPECT_TRUE(menu::dimLayerUp(g));
  EXPECT_FALSE(menu::ratingWindowUp(g));
  EXPECT_FALSE(menu::languageListUp(g));

  menu::createDimLayer(g);
  EXPECT_EQ(g.count<menu::exitWindowBackground>(), 2);
  menu::removeDimLayers(g);
  m.step();
  EXPECT_FALSE(menu::dimLayerUp(g));
}

TEST(OverlayHooks, TheMenuPlacesTheParentsCornersGateButton) {
  menu_test::MenuGame m;
  auto& g = m.game();
  ASSERT_EQ(g.count<parents::obj_parental>(), 1);
  const auto* button = g.first<parents::obj_parental>();
  EXPECT_EQ(button->x, g.sceneWidth() - 62.0);
  EXPECT_EQ(button->y, 186);
  menu::addParentalGateButton(g, 5, 7);
  EXPECT_EQ(g.count<parents::obj_parental>(), 2);
}

}  // namespace
