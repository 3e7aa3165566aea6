// The exit window, the quit button, the rating window and the dim layer with its first-time help.
#include <gtest/gtest.h>

#include "menu/windows/exit_window.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/exit_window_buttons.h"
#include "menu/windows/exit_window_quit_button.h"
#include "menu/windows/rating_window.h"
#include "menu/windows/rating_window_buttons.h"
#include "tests/menu/menu_fixture.h"
#include "ui/buttons/games_help_tip.h"
#include "ui/first_time_help.h"
#include "ui/publisher_links.h"

#include "tests/support/test_game.h"

namespace {

using namespace menu_test;

// Positions for the default view of 1024 by 576, whose centre is (512, 288). Leave and stay lie 90
// to either side of it and 70 below; the exit window's cross is 235 to the right and 110 above.
constexpr double kLeaveX = 422, kStayX = 602, kButtonsY = 358, kCrossX = 747, kCrossY = 178;
// The rating window is wider in its layout: 120 to either side and 110 below the centre for the
// two answers, 240 to the right and 150 above for the cross.
constexpr double kRateYesX = 392, kRateNoX = 632, kRateButtonsY = 398, kRateCrossX = 752, kRateCrossY = 138;

// ASSERT_TRUE returns from the function it stands in, which is why this helper returns void. A
// failure ends the helper but not the test that called it.
void openExitWindow(MenuGame& m) {
  m.back();
  m.step(2);
  ASSERT_TRUE(m.first<menu::exitWindow>());
}

// Reads the value from the file, not from memory, so it tells whether a save took place. The file
// must exist already, as the result of the read is used unchecked.
int savedExit(MenuGame& m) {
  const auto saved = progress::decodeProtectedMap(*m.t().storage().read("config_new.bin"));
  return std::get<int>(saved->at("exit"));
}

TEST(ExitWindow, HasItsButtonsTheCrossAndADimLayer) {
  MenuGame m;
  openExitWindow(m);
  EXPECT_EQ(m.count<menu::exit_btn>(), 1);
  EXPECT_EQ(m.count<menu::exit_window_no>(), 2);
  EXPECT_EQ(m.count<menu::exitWindowBackground>(), 1);
  auto* window = m.first<menu::exitWindow>();
  bool crossBehind = false;
  // The stay button and the cross are objects of one type, which explains the count of 2 above;
  // the sprite's name tells them apart. A greater depth lies further back, so the cross is
  // expected to be behind the window.
  m.game().each<menu::exit_window_no>([&](menu::exit_window_no& b) {
    if (b.sprite->name == "spr_cross") {
      crossBehind = b.depth() > window->depth();
      EXPECT_DOUBLE_EQ(b.x, kCrossX);
      EXPECT_DOUBLE_EQ(b.y, kCrossY);
    }
  });
  EXPECT_TRUE(crossBehind);
}

// The frame functions are asked directly, without opening a window. French stands for a language
// without pictures of its own and gets the English frames, 1 and 1. Spanish has its own window but
// shares the English stay button.
TEST(ExitWindow, FramesFollowTheLanguage) {
  testing_support::TestGame t;
  struct Case {
    const char* code;
    int window, stay;
  };
  for (const Case c : {Case{"ru", 0, 0}, Case{"en", 1, 1}, Case{"es", 2, 1}, Case{"pt", 3, 2}, Case{"fr", 1, 1}}) {
    EXPECT_EQ(menu::exitWindowFrame(t.game(), c.code), c.window) << c.code;
    EXPECT_EQ(menu::exitWindowNoFrame(t.game(), c.code), c.stay) << c.code;
  }
}

// One way of closing the exit window: act performs it, and frames says how long the window should
// last afterwards.
struct WayOut {
  const char* name;
  std::function<void(MenuGame&)> act;
  int frames;  // until the window is gone
};
void PrintTo(const WayOut& c, std::ostream* os) { *os << c.name; }

class ExitWindowWaysOut : public testing::TestWithParam<WayOut> {};

// The window must still be there one frame before its time and gone one frame after it. For stay,
// with 13 frames, that means present after 12 and absent after 14. The game has to go on running,
// since none of these ways leaves it.
TEST_P(ExitWindowWaysOut, CloseItAndGiveTheMenuBack) {
  MenuGame m;
  openExitWindow(m);
  GetParam().act(m);
  m.step(GetParam().frames - 1);
  EXPECT_TRUE(m.first<menu::exitWindow>()) << "not before its time";
  m.step(2);
  EXPECT_FALSE(m.first<menu::exitWindow>());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  EXPECT_FALSE(m.first<menu::exit_btn>());
  EXPECT_FALSE(m.first<menu::exit_window_no>());
  EXPECT_FALSE(m.session().isMenuButtonsBlocked);
  EXPECT_TRUE(m.game().running());
}

// The two buttons first play their squash, which the back key and the tap beside the window do not
// have; hence 13 frames against 4 and 3.
INSTANTIATE_TEST_SUITE_P(Ways, ExitWindowWaysOut,
                         testing::Values(WayOut{"stay", [](MenuGame& m) { m.tap(kStayX, kButtonsY); },
                                                13},  // eight-frame squash, then 5
                                         WayOut{"cross", [](MenuGame& m) { m.tap(kCrossX, kCrossY); }, 13},
                                         WayOut{"backKey", [](MenuGame& m) { m.back(); }, 4},
                                         WayOut{"tapBeside", [](MenuGame& m) { m.tap(100, 500); }, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitWindow, ATapOnTheWindowItselfDoesNothing) {
  MenuGame m;
  openExitWindow(m);
  m.tap(512, 250);
  // More than twice the 13 frames of the slowest way out, so a delayed closing would be noticed
  // too.
  m.step(30);
  EXPECT_TRUE(m.first<menu::exitWindow>());
}

// Leaving is spread over time: the click and the goodbye within nine frames, then the game runs on
// until the goodbye has been heard. The count in exit goes from 4 to 5 and must have reached the
// file by the time the game stops.
TEST(ExitWindow, LeaveSaysGoodbyeThenEndsTheGame) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("exit", 4); }});
  openExitWindow(m);
  m.clearPlays();
  m.tap(kLeaveX, kButtonsY);
  m.step(9);  // the squash
  ASSERT_EQ(m.played(), (std::vector<std::string>{"snd_button_click", "en_bye_bye_come_back_soon"}));
  const int length = m.game().sounds().lengthFrames("en_bye_bye_come_back_soon");
  // Two frames short of the goodbye's length the game must still run; two frames later it must
  // have ended.
  m.step(length - 2);
  EXPECT_TRUE(m.game().running());
  m.step(2);
  EXPECT_FALSE(m.game().running());
  EXPECT_EQ(m.progress().getInt("exit"), 5);
  EXPECT_EQ(savedExit(m), 5);
}

// The menu greets with two prompts; the window opened during the first one keeps the second away,
// and the goodbye after Leave is the only voice.
TEST(ExitWindow, TheGreetingsSecondPromptNeverPlaysWhileTheWindowIsUp) {
  MenuGame m;
  for (int f = 0; f < 200 && m.playCount("en_hello_baby") == 0; ++f) m.step(1);
  ASSERT_EQ(m.playCount("en_hello_baby"), 1);
  openExitWindow(m);
  // The second prompt would normally follow when the first has run its length, so 30 frames more
  // are enough to hear it if the window did not hold it back.
  m.step(m.game().sounds().lengthFrames("en_hello_baby") + 30);
  EXPECT_EQ(m.playCount("en_you_want_to_play_with_letters"), 0) << "not while the window asks";
  m.clearPlays();
  m.tap(kLeaveX, kButtonsY);
  const int length = m.game().sounds().lengthFrames("en_bye_bye_come_back_soon");
  // Ends as soon as the game stops; the limit is there in case it does not.
  for (int f = 0; f < length + 20 && m.game().running(); ++f) m.step(1);
  EXPECT_EQ(m.played(), (std::vector<std::string>{"snd_button_click", "en_bye_bye_come_back_soon"}));
}

// The counterpart of the test above: the same greeting without a window does reach its second
// prompt, so the silence there is caused by the window.
TEST(ExitWindow, TheSecondPromptStillComesWhenTheWindowWasNotOpened) {
  MenuGame m;
  for (int f = 0; f < 600 && m.playCount("en_you_want_to_play_with_letters") == 0; ++f) m.step(1);
  EXPECT_EQ(m.playCount("en_you_want_to_play_with_letters"), 1);
}

// -1 is a mark and not a count. Adding one for this leave would turn it into 0, and the rating
// would be offered again.
TEST(ExitWindow, LeavingAfterTheRatingWasAnsweredKeepsItAnswered) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("exit", -1); }});
  openExitWindow(m);
  m.first<menu::exitWindow>()->leave();
  m.step(300);
  EXPECT_FALSE(m.game().running());
  EXPECT_EQ(m.progress().getInt("exit"), -1);
}

TEST(QuitButton, LeavesWithTheFarewellAndCountsOnce) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("exit", 2); }});
  m.game().create<menu::exitWindowQuitButton>(900, 500, -500);
  m.clearPlays();
  m.tap(900, 500);
  m.step(1);
  // A second tap one frame after the first, while the farewell is still playing. It must neither
  // repeat the voice nor count again, so exit goes from 2 to 3, and the file holds the 3 before
  // the game has ended.
  m.tap(900, 500);
  m.step(2);
  EXPECT_EQ(m.playCount("en_bye_bye_come_back_soon"), 1);
  EXPECT_EQ(savedExit(m), 3);
  m.step(m.game().sounds().lengthFrames("en_bye_bye_come_back_soon"));
  EXPECT_FALSE(m.game().running());
}

// A startCounter of 3 brings the offer in the menu's first frames, so callers step twice before
// they look for the window. exit is the count stored before the offer.
MenuGame withRatingWindow(int exit = 0) {
  return MenuGame({.store = [exit](progress::GameProgress& p) { p.set("startCounter", 3), p.set("exit", exit); }});
}

TEST(RatingWindow, ReportsItsOfferAndLaysOutItsButtons) {
  MenuGame m = withRatingWindow();
  m.step(2);
  ASSERT_TRUE(m.first<menu::ratingWindow>());
  EXPECT_TRUE(m.reported("start_session", R"({"rate_app":"enter"})"));
  EXPECT_DOUBLE_EQ(m.first<menu::ratingWindowYes>()->x, kRateYesX);
  EXPECT_DOUBLE_EQ(m.first<menu::ratingWindowNo>()->x, kRateNoX);
  EXPECT_DOUBLE_EQ(m.first<menu::ratingWindowNever>()->x, kRateCrossX);
  EXPECT_DOUBLE_EQ(m.first<menu::ratingWindowNever>()->y, kRateCrossY);
}

// url is a tag, "mail" or "store", which the test turns into the matching entry of the publisher's
// links. event is the text expected inside the rate_app exit report.
struct RatingAnswer {
  const char* name;
  double x, y;
  const char* event;
  int exitAfter;
  const char* url;  // "" when none opens
  bool rated;
};
void PrintTo(const RatingAnswer& c, std::ostream* os) { *os << c.name; }

class RatingWindowAnswers : public testing::TestWithParam<RatingAnswer> {};

TEST_P(RatingWindowAnswers, CloseTheWindowAndRecordTheAnswer) {
  const RatingAnswer a = GetParam();
  // Starting from 2 instead of 0 makes the outcomes distinct: the cross must leave the 2 as it
  // was, while an answer replaces it with -1.
  MenuGame m = withRatingWindow(2);
  m.step(2);
  m.tap(a.x, a.y);
  m.step(6);
  EXPECT_FALSE(m.first<menu::ratingWindow>());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  EXPECT_TRUE(m.reported("start_session", std::string(R"({"rate_app":{"exit":")") + a.event + R"("}})"));
  EXPECT_EQ(m.progress().getInt("exit"), a.exitAfter);
  EXPECT_EQ(m.progress().getBool("rated"), a.rated);
  const std::string url = a.url;
  const auto& opened = m.t().os().urls;
  if (url.empty()) {
    EXPECT_TRUE(opened.empty());
  } else {
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], url == "mail" ? ui::PublisherLinks{}.feedbackMail : ui::PublisherLinks{}.storePage);
    EXPECT_EQ(savedExit(m), -1) << "an answer is saved at once";
  }
}

// The cross records no answer and opens nothing, so a later third start may offer again. Both
// answers end the offers, but yes alone sets rated.
INSTANTIATE_TEST_SUITE_P(Answers, RatingWindowAnswers,
                         testing::Values(RatingAnswer{"cross", kRateCrossX, kRateCrossY, "cross_trap", 2, "", false},
                                         RatingAnswer{"no", kRateNoX, kRateButtonsY, "feedback_tap", -1, "mail", false},
                                         RatingAnswer{"yes", kRateYesX, kRateButtonsY, "rate_tap", -1, "store", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RatingWindow, TheBackKeyClosesItATapOnTheDimLayerDoesNot) {
  MenuGame m = withRatingWindow();
  m.step(2);
  // The same spot beside the window closes the exit window; here the rating window has to stay.
  m.tap(100, 500);
  m.step(20);
  ASSERT_TRUE(m.first<menu::ratingWindow>());
  m.back();
  m.step(8);
  EXPECT_FALSE(m.first<menu::ratingWindow>());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  EXPECT_EQ(m.progress().getInt("exit"), 0);
}

// key names the progress entry that remembers that the help was given for this scene and language.
struct HelpCase {
  const char* scene;
  const char* language;
  const char* key;  // "" when the scene has no first-time help in that language
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.scene << " in " << c.language; }

class FirstTimeHelp : public testing::TestWithParam<HelpCase> {};

TEST_P(FirstTimeHelp, StartsOnTheFirstClosingOfTheTipOnly) {
  const HelpCase c = GetParam();
  MenuGame m({.store = [&](progress::GameProgress& p) { p.set("language", c.language); }});
  int runs = 0;
  // Puts a counter in place of the scene's help, so the test sees how often it is started without
  // running it.
  ui::firstTimeHelp(m.game()).actions[c.scene] = [&](engine::Game&) { ++runs; };
  m.game().gotoScene(c.scene);
  m.step(1);
  // The tip is closed twice. Where the scene has help, the first closing starts it and sets its
  // key, and the second must leave runs at 1.
  for (int round = 0; round < 2; ++round) {
    // The pick grid opens with its tip the first time; the others are given one.
    if (!m.first<ui::GamesHelpTip>()) m.game().create<ui::GamesHelpTip>(512, 288, ui::GamesHelpTip::kDepth);
    m.tap(100, 500);
    m.step(2);
    EXPECT_FALSE(m.first<ui::GamesHelpTip>()) << "the tip goes at once";
    m.step(6);
    EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  }
  const std::string key = c.key;
  EXPECT_EQ(ui::firstTimeHelpKey(m.game(), c.scene), key);
  EXPECT_EQ(runs, key.empty() ? 0 : 1);
  if (!key.empty()) {
    EXPECT_TRUE(m.progress().getBool(key));
  }
}

// In Portuguese the tracing scene has help but reviewRoom and guessGame have none, so their key is
// empty and runs stays 0. The language is part of the test name because reviewRoom and guessGame
// each appear twice.
INSTANTIATE_TEST_SUITE_P(Scenes, FirstTimeHelp,
                         testing::Values(HelpCase{"reviewRoom", "en", "otherGamesHelpReviewEn"},
                                         HelpCase{"playGame", "es", "otherGamesHelpPlayEs"},
                                         HelpCase{"guessGame", "ru", "otherGamesHelpGuessRu"},
                                         HelpCase{"room_trace_pick_letter", "pt", "mainGameHelpPt"},
                                         HelpCase{"reviewRoom", "pt", ""}, HelpCase{"guessGame", "pt", ""}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.language; });

}  // namespace
