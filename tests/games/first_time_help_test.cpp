// The help button of each mini-game opens its tip in the child's language; the first closing of the tip in English, Spanish
// or Russian starts the game's own help once, in Portuguese never.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "games/mini_games_state.h"
#include "games/play/play_game_pouring.h"
#include "tests/games/mini_game_fixture.h"
#include "ui/buttons/games_help_tip.h"

namespace {

using games_test::MiniGame;

constexpr double kHelpX = 956, kHelpY = 68, kBesideTipX = 100, kBesideTipY = 520;

struct HelpCase {
  const char* scene;
  const char* language;
  const char* prompt;  // what the first-time help says again, without the language prefix
  bool helps;
  int frame;  // the tip's frame: its words in the language
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.scene << " in " << c.language; }

std::string caseName(const testing::TestParamInfo<HelpCase>& info) {
  return std::string(info.param.scene) + "_" + info.param.language;
}

class MiniGameHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(MiniGameHelp, TheFirstClosingOfTheTipStartsTheGamesHelpOnce) {
  const HelpCase c = GetParam();
  MiniGame m(c.language, c.scene);
  m.step(900);  // well into play
  const std::string prompt = std::string(c.language) + "_" + c.prompt;
  for (int visit = 1; visit <= 2; ++visit) {
    const int before = m.timesSaid(prompt);
    const int reviewLetter = games::reviewState(m.game()).reviewCurrentLetter;
    m.tap(kHelpX, kHelpY);
    m.step(2);
    ASSERT_TRUE(m.first<ui::GamesHelpTip>()) << "visit " << visit;
    const auto* tip = m.first<ui::GamesHelpTip>();
    EXPECT_EQ(tip->sprite->name, std::string("spr_games_help_tip_") + c.scene) << "the game's own tip";
    EXPECT_EQ(static_cast<int>(tip->imageIndex), c.frame);
    m.tap(kBesideTipX, kBesideTipY);
    m.step(8);
    EXPECT_FALSE(m.first<ui::GamesHelpTip>());
    m.step(300);
    const bool helped = c.helps && visit == 1;
    EXPECT_EQ(m.timesSaid(prompt), before + (helped ? 1 : 0)) << "visit " << visit;
    if (std::string(c.scene) == "reviewRoom") {
      EXPECT_EQ(games::reviewState(m.game()).reviewCurrentLetter, reviewLetter + (helped ? 1 : 0));
    }
    EXPECT_LE(m.game().count<games::playGamePouring>(), 1) << "never two letters to drag";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MiniGameHelp,
                         testing::Values(HelpCase{"reviewRoom", "en", "this_picture_starts_with", true, 0},
                                         HelpCase{"reviewRoom", "pt", "this_picture_starts_with", false, 3},
                                         HelpCase{"playGame", "es", "lets_play_with_the_letters", true, 1},
                                         HelpCase{"playGame", "pt", "lets_play_with_the_letters", false, 3},
                                         HelpCase{"guessGame", "ru", "guess_the_picture_that_starts", true, 2},
                                         HelpCase{"guessGame", "pt", "guess_the_picture_that_starts", false, 3}),
                         caseName);

}  // namespace
