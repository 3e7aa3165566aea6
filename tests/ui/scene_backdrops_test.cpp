// The scene backdrops: each type shows its own picture behind everything, and the learn backdrop
// stays out of the configuration room.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/test_game.h"
#include "ui/scene_backgrounds.h"

namespace {

// One row of the table that drives the parameterised test: the scene named in the row is started
// with a single backdrop in it, and after one step the test checks which picture that backdrop
// shows, or that it has gone. A separate test puts two types into one scene to check that lookups
// by type keep them apart.
struct BackdropCase {
  const char* name;
  const char* scene;
  std::function<ui::sceneBackdrop*(engine::Game&)> make;
  const char* sprite;  // nullptr: the backdrop is gone
};

// Makers of different backdrop types share one signature by returning the base pointer, so they
// fit the same table field.
template <class Backdrop>
std::function<ui::sceneBackdrop*(engine::Game&)> maker() {
  return [](engine::Game& g) { return g.create<Backdrop>(0, 0, Backdrop::kDepth); };
}

// The game's pictures are loaded; the scene under test replaces the game's own of that name.
testing_support::TestGameOptions wholeGame() {
  testing_support::TestGameOptions o;
  o.setupGame = true;
  return o;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackdropCase; failures then print the name, not raw bytes.
void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }

class SceneBackdrop : public testing::TestWithParam<BackdropCase> {};

TEST_P(SceneBackdrop, ShowsItsPictureOrGoesWhereItHasNone) {
  const auto& c = GetParam();
  testing_support::TestGame t(wholeGame());
  std::function<ui::sceneBackdrop*(engine::Game&)> make = c.make;
  t->addScene({c.scene, 1024, 576, [make](engine::Game& g) { make(g); }});
  t->startScene(c.scene);
  t.step(1);
  const auto* backdrop = t->first<ui::sceneBackdrop>();
  // A row without a picture ends here, before the checks that dereference the backdrop.
  if (!c.sprite) {
    EXPECT_FALSE(backdrop);
    return;
  }
  ASSERT_TRUE(backdrop);
  ASSERT_TRUE(backdrop->sprite);
  EXPECT_EQ(backdrop->sprite->name, c.sprite);
  // Created at its own type's kDepth but compared with the base's, so a type with a different
  // depth fails.
  EXPECT_DOUBLE_EQ(backdrop->depth(), ui::sceneBackdrop::kDepth);
}

// The row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, SceneBackdrop,
    testing::Values(BackdropCase{"LearnInTheGuessGame", "guessGame", maker<ui::BackgroundLearn_2>(), "spr_background_learn"},
                    BackdropCase{"LearnInTheConfigurationRoom", "configurationRoom", maker<ui::BackgroundLearn_2>(), nullptr},
                    BackdropCase{"PlayInTheOutlineGame", "playGame", maker<ui::BackgroundPlay>(), "spr_background_play"},
                    BackdropCase{"PlayInTheConfigurationRoom", "configurationRoom", maker<ui::BackgroundPlay>(),
                                 "spr_background_play"},
                    BackdropCase{"ReviewInTheReviewRoom", "reviewRoom", maker<ui::BackgroundReview>(), "spr_background_review"}),
    [](const testing::TestParamInfo<BackdropCase>& info) { return std::string(info.param.name); });

TEST(SceneBackdrops, EachTypeFindsOnlyItsOwnRow) {
  testing_support::TestGame t;
  t->addScene({"s", 1024, 576, [](engine::Game& g) {
                 g.create<ui::BackgroundPlay>(0, 0, ui::BackgroundPlay::kDepth);
                 g.create<ui::BackgroundReview>(0, 0, ui::BackgroundReview::kDepth);
               }});
  t->startScene("s");
  t.step(1);
  // Counting by the base type takes in both: one play and one review.
  EXPECT_EQ(t->count<ui::sceneBackdrop>(), 2);
  ASSERT_TRUE(t->first<ui::BackgroundPlay>());
  EXPECT_EQ(t->first<ui::BackgroundPlay>()->row().sprite, std::string("spr_background_play"));
  EXPECT_EQ(t->count<ui::BackgroundLearn_2>(), 0);
}

}  // namespace
