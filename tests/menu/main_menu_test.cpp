// The main menu: its greeting, rating offer, mode buttons, press animation, breathing, parents'
// corner button, lamp and back key, driven frame by frame with scripted touches.
#include <gtest/gtest.h>

#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_controller.h"
#include "menu/main_menu_lamp.h"
#include "menu/mode_buttons.h"
#include "menu/obj_hold1.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/rating_window.h"
#include "menu/windows/rating_window_buttons.h"
#include "parents/gate/obj_captBtn.h"
#include "parents/gate/obj_captcha.h"
#include "tests/menu/menu_fixture.h"
#include "ui/buttons/main_menu_button.h"

namespace {

using namespace menu_test;

// The constructor has already stepped the frame that enters the menu, so the count starts from
// there. Both prompts are watched in one loop, and the limit of 1000 frames ends it if a prompt
// fails to come; the -1 left behind then fails the comparisons.
TEST(MainMenuGreeting, PlaysBothPromptsOnceAfterHalfASecond) {
  MenuGame m;
  int frame = 0, helloAt = -1, secondAt = -1;
  while (secondAt < 0 && frame < 1000) {
    m.step(1), ++frame;
    if (helloAt < 0 && m.playCount("en_hello_baby") == 1) helloAt = frame;
    if (m.playCount("en_you_want_to_play_with_letters") == 1) secondAt = frame;
  }
  EXPECT_EQ(helloAt, 31);  // half a second after the menu appeared
  // The second prompt's timer starts in the frame the first is spoken and runs its length.
  EXPECT_EQ(secondAt - helloAt, m.game().sounds().lengthFrames("en_hello_baby"));
  EXPECT_EQ(m.played(), (std::vector<std::string>{"en_hello_baby", "en_you_want_to_play_with_letters"}));
  EXPECT_TRUE(m.session().mainMenuHelloBabySound);

  // Back from another scene in the same run: no greeting again.
  m.game().gotoScene("reviewRoom");
  // A scene change takes effect at the end of a frame. Without this step the second request would
  // come while the menu is still the current scene, and nothing would have been left or entered
  // again.
  m.step(1);
  m.game().gotoScene("newMainMenu");
  // One frame re-enters the menu and a greeting would come 31 frames later, so 300 frames are
  // ample to catch a repeat.
  m.step(300);
  EXPECT_EQ(m.playCount("en_hello_baby"), 1);
}

// The store callback runs after the fixture has switched sound on and before the menu is entered,
// so this menu starts muted. A muted visit must not use up the greeting: the session flag stays
// false, and a later visit in the same run still greets.
TEST(MainMenuGreeting, WaitsForSoundToBeSwitchedOn) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("sound", false); }});
  m.step(300);
  EXPECT_TRUE(m.played().empty());
  EXPECT_FALSE(m.session().mainMenuHelloBabySound);
  m.progress().set("sound", true);
  m.game().gotoScene("reviewRoom");
  m.step(1);
  m.game().gotoScene("newMainMenu");
  // Covers the frame that changes the scene and the 31 frames up to the first prompt.
  m.step(40);
  EXPECT_EQ(m.playCount("en_hello_baby"), 1);
}

TEST(MainMenuVisit, ReportsEnterAndTheTimeSpentOnLeaving) {
  // A startCounter of 2 gives the events the name start_session instead of the first session's,
  // and, not being a multiple of three, it keeps the rating window away.
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("startCounter", 2); }});
  EXPECT_EQ(m.events("start_session"), (std::vector<std::string>{R"({"main_menu":{"enter":"en"}})"}));
  m.markEvents();
  // At 60 frames a second this is 1500 frames, or 25 seconds, which is reported as spent_20: the
  // report names a step of time, not the exact length.
  m.step(60 * 25);
  m.tap(kReviewX, kModeY);
  // The scene changes in the twelfth frame after the tap, so two frames are spare. The exit is
  // expected before the time spent, and the comparison below is strict about that order.
  m.step(14);
  ASSERT_EQ(m.scene(), "reviewRoom");
  EXPECT_EQ(m.events("start_session"),
            (std::vector<std::string>{R"({"main_menu":{"exit":{"en":"Mini_game_introduce_letter"}}})",
                                      R"({"main_menu":{"spend_time":"spent_20"}})"}));
}

// The two inputs are stored progress values. exit counts how often the game was left and becomes
// -1 once the rating offer has been answered; offered is the expected result.
struct RatingCase {
  int startCounter;
  int exit;
  bool offered;
};
// GoogleTest finds this overload through the type's namespace and uses it to describe a case.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const RatingCase& c, std::ostream* os) {
  *os << "start counter " << c.startCounter << ", exit " << c.exit << (c.offered ? ": offered" : ": not offered");
}

class RatingOffer : public testing::TestWithParam<RatingCase> {};

TEST_P(RatingOffer, ComesAtEveryThirdStartUnlessAnswered) {
  const RatingCase c = GetParam();
  MenuGame m({.store = [&](progress::GameProgress& p) { p.set("startCounter", c.startCounter), p.set("exit", c.exit); }});
  m.step(2);
  EXPECT_EQ(m.count<menu::ratingWindow>(), c.offered ? 1 : 0);
  // The flag is the opposite of the offer: false once the window has come, true when this start
  // brings none.
  EXPECT_EQ(m.session().showrateus, !c.offered);
}

// The counters 3, 6 and 9 bring the offer with exit at 0, 4 and 1 alike; 4 and 1 fail on the
// counter alone; 3 and 12 would qualify but for the -1.
INSTANTIATE_TEST_SUITE_P(Counters, RatingOffer,
                         testing::Values(RatingCase{3, 0, true}, RatingCase{6, 4, true}, RatingCase{9, 1, true},
                                         RatingCase{4, 0, false}, RatingCase{1, 0, false}, RatingCase{3, -1, false},
                                         RatingCase{12, -1, false}),
                         [](const auto& info) {
                           const auto& c = info.param;
                           // Test names may not contain a minus sign, so it is spelled out: {3,
                           // -1, false} becomes start3_exitMinus1_notOffered.
                           const std::string exit = c.exit < 0 ? "Minus" + std::to_string(-c.exit) : std::to_string(c.exit);
                           return "start" + std::to_string(c.startCounter) + "_exit" + exit +
                                  (c.offered ? "_offered" : "_notOffered");
                         });

TEST(RatingOfferOnce, NotAgainOnReturningToTheMenu) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("startCounter", 6); }});
  m.step(2);
  ASSERT_TRUE(m.first<menu::ratingWindow>());
  m.game().gotoScene("reviewRoom");
  m.step(1);
  m.game().gotoScene("newMainMenu");
  // One frame for the scene change and the two in which the window came on the first visit. A
  // shorter wait could pass without showing anything.
  m.step(3);
  EXPECT_FALSE(m.first<menu::ratingWindow>());
}

// The four buttons share the height kModeY, so x alone selects one. label is the text expected
// inside the exit event.
struct ModeCase {
  double x;
  const char* scene;
  const char* label;  // "" for no exit event
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.scene; }

class ModeButtons : public testing::TestWithParam<ModeCase> {};

// Events are marked and sounds cleared after the menu has been entered, so what is counted below
// comes from the tap. The two step counts pin down the moment of leaving: still the menu after
// eleven frames, the mode's scene after twelve.
TEST_P(ModeButtons, ATapAnimatesClicksAndLeavesForTheMode) {
  const ModeCase c = GetParam();
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("startCounter", 2); }});
  m.markEvents();
  m.clearPlays();
  m.tap(c.x, kModeY);
  m.step(11);  // pressed, four frames down, the click, four frames up and the settle at exactly 1
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_EQ(m.playCount("snd_button_click"), 1);
  m.step(1);  // the action, then the scene change at the end of its frame
  EXPECT_EQ(m.scene(), c.scene);
  const std::string label = c.label;
  // For reviewRoom this builds {"main_menu":{"exit":{"en":"Mini_game_introduce_letter"}}}. The
  // whole list is compared, so a visit this short must not report its time as well, and an empty
  // label demands that no start_session event is sent at all.
  const auto expected = label.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{R"({"main_menu":{"exit":{"en":")" + label + R"("}}})"};
  EXPECT_EQ(m.events("start_session"), expected);
}

// A quick click, pressed and released in one frame, works as a tap.
TEST_P(ModeButtons, AQuickClickInOneFrameLeavesForTheModeToo) {
  const ModeCase c = GetParam();
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("startCounter", 2); }});
  // Both touches are given before a frame is stepped. A button that looked just at whether a
  // finger is down during the frame would miss this press.
  m.t().down(0, static_cast<float>(c.x), static_cast<float>(kModeY));
  m.t().up(0, static_cast<float>(c.x), static_cast<float>(kModeY));
  m.step(20);
  EXPECT_EQ(m.scene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeButtons,
                         testing::Values(ModeCase{kTraceX, "room_trace_pick_letter", ""},
                                         ModeCase{kReviewX, "reviewRoom", "Mini_game_introduce_letter"},
                                         ModeCase{kPlayX, "playGame", "Mini_game_match_letter"},
                                         ModeCase{kGuessX, "guessGame", "Mini_game_match_letter_with_picture"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(ModeButtonEvents, FirstSessionSendsTheFirstSessionForm) {
  MenuGame m;  // a fresh store: the first session
  m.markEvents();
  m.tap(kGuessX, kModeY);
  m.step(13);
  ASSERT_EQ(m.scene(), "guessGame");
  // The attribute text is the one expected for guessGame above; the event name is what differs in
  // a first session.
  EXPECT_TRUE(m.reported("first_session_start_session",
                         R"({"main_menu":{"exit":{"en":"Mini_game_match_letter_with_picture"}}})"));
}

TEST(PressAnimation, ShrinksInFourFramesClicksAndGrowsBack) {
  MenuGame m;
  auto* button = m.first<menu::mainMenuLearn>();
  // Breathing changes the same scale that is measured here. The pulse timers of this button and of
  // the one before it in the breathing order are set to -1, so that the values read below come
  // from the press alone.
  button->setTimer(menu::mainMenuModeButton::kPulseIn, -1);
  m.first<menu::mainMenuLearnAndTrace>()->setTimer(menu::mainMenuModeButton::kPulseIn, -1);
  m.clearPlays();
  m.t().down(0, kReviewX, kModeY);
  m.step(1);
  std::vector<double> scales;
  for (int f = 0; f < 9; ++f) {
    // The press frame was stepped before the loop, so f = 0 reads the first shrink, 0.95. At f = 3
    // the scale reaches 0.8 in silence; at f = 4 it stays at 0.8 for a second frame and the click
    // sounds. The finger is down throughout, so the click does not depend on lifting it.
    m.step(1);
    scales.push_back(button->scale());
    EXPECT_EQ(m.playCount("snd_button_click"), f < 4 ? 0 : 1) << "the click sounds once the button is smallest";
  }
  const std::vector<double> expected{0.95, 0.9, 0.85, 0.8, 0.8, 0.85, 0.9, 0.95, 1.0};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << "frame " << i;
}

// Counts its action instead of leaving the menu, so that the scene stays and several rounds can be
// watched on one object.
class CountingButton : public ui::mainMenuClickButton {
 public:
  int actions = 0;
  void onCreate() override { setSprite("spr_menu_mode_play"); }

 protected:
  void action() override { ++actions; }
};

TEST(PressAnimation, AHeldButtonRepeatsItsAnimationAndAction) {
  MenuGame m;
  auto* button = m.game().create<CountingButton>(512, 300, -500);
  m.clearPlays();
  m.t().down(0, 512, 300);
  m.step(32);  // a round of eleven frames, the next one starting as the action waits
  EXPECT_EQ(button->actions, 3);
  EXPECT_EQ(m.playCount("snd_button_click"), 3);
  // The fourth round has begun by now, which is why lifting still brings one more action. The 30
  // frames that follow leave room for further rounds, so a total of four shows that no fifth was
  // started.
  m.t().up(0, 512, 300);
  m.step(30);
  EXPECT_EQ(button->actions, 4) << "the round under way finishes, then it rests";
}

TEST(PressAnimation, WaitsWhileAWindowIsUp) {
  MenuGame m;
  m.back();
  m.step(3);
  ASSERT_TRUE(m.first<menu::exitWindow>());
  m.clearPlays();
  // The mode button lies under the dim layer; press it directly as a finger would without the layer.
  auto* button = m.first<menu::mainMenuPlay>();
  button->onPressed();
  m.step(12);
  EXPECT_EQ(m.playCount("snd_button_click"), 0);
  // A press would bring the scale down to 0.8, while a breath goes no lower than 0.97. The
  // tolerance admits the breath with a small margin and excludes the press.
  EXPECT_NEAR(button->scale(), 1.0, 0.031);  // only the breathing moves it
  EXPECT_EQ(m.scene(), "newMainMenu");
}

TEST(PressAnimation, AWindowOpenedMidwayLetsTheAnimationFinishButNotTheAction) {
  MenuGame m;
  m.tap(kReviewX, kModeY);
  m.step(3);
  // Created directly, three frames into the tap, while the button is still shrinking. The 20
  // frames after it pass the twelfth, in which the action would have changed the scene; the button
  // must be back at full size by then and not stay small.
  m.game().create<menu::exitWindow>(512, 288, menu::exitWindow::kDepth);
  m.step(20);
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_NEAR(m.first<menu::mainMenuLearn>()->scale(), 1.0, 1e-9);
}

TEST(Breathing, TheButtonsPulseOneAfterAnotherForEver) {
  MenuGame m;
  std::vector<menu::mainMenuModeButton*> buttons{m.first<menu::mainMenuLearnAndTrace>(), m.first<menu::mainMenuLearn>(),
                                                 m.first<menu::mainMenuPlay>(), m.first<menu::mainMenuGuess>()};
  // For each button, the frames at which a pulse begins, and the smallest scale seen.
  std::vector<std::vector<int>> starts(4);
  double lowest = 1;
  std::vector<double> before(4, 1.0);
  // Long enough for a full round and more: the first pulses begin near frames 180, 192, 204 and
  // 216, and the first button's second pulse near 403.
  for (int f = 1; f <= 700; ++f) {
    m.step(1);
    for (int b = 0; b < 4; ++b) {
      const double s = buttons[b]->scale();
      // A pulse is counted in the frame where the scale first drops below 1; its later frames find
      // before[b] already below 1. This relies on the settle bringing the scale back to at least
      // 1, or the next pulse would be taken for part of the same one.
      if (s < 1 && before[b] >= 1) starts[b].push_back(f);
      lowest = std::min(lowest, s);
      before[b] = s;
    }
  }
  // Stops the test before the first and second entries are read from lists that might be too
  // short.
  ASSERT_GE(starts[0].size(), 2u);
  for (int b = 1; b < 4; ++b) ASSERT_FALSE(starts[b].empty());
  EXPECT_NEAR(starts[0][0], 180, 1) << "3 seconds after the menu appears";
  // A pulse is 3 steps down, a turn, 3 up and a settle; the next button begins 5 frames after.
  for (int b = 1; b < 4; ++b) EXPECT_EQ(starts[b][0] - starts[b - 1][0], 7 + 5) << "button " << b;
  EXPECT_NEAR(starts[0][1] - starts[3][0], 7 + 180, 1) << "the last one hands back after 3 seconds";
  EXPECT_NEAR(lowest, 0.97, 1e-9);
}

TEST(ParentsCorner, HeldForSixtyFramesAsksTheGateWhoseSumOpensIt) {
  MenuGame m;
  m.markEvents();
  m.clearPlays();
  m.t().down(0, kParentsX, kParentsY);
  m.step(1);
  ASSERT_TRUE(m.first<menu::obj_hold1>());
  m.step(59);
  EXPECT_FALSE(m.first<parents::obj_captcha>()) << "a hold of 60 frames after the press frame";
  m.step(1);
  auto* gate = m.first<parents::obj_captcha>();
  ASSERT_TRUE(gate) << "the hold asks for a grown-up";
  // The finger is lifted while the sum is still unanswered, to show that the hold alone neither
  // changes the scene nor reports an exit.
  m.t().up(0, kParentsX, kParentsY);
  m.step(2);
  EXPECT_EQ(m.scene(), "newMainMenu") << "no corner without the sum";
  EXPECT_EQ(m.playCount("en_for_grown_ups"), 1) << "the request is said aloud";
  EXPECT_EQ(m.playCount("en_parents_corner"), 0);
  EXPECT_FALSE(m.reported("first_session_start_session", R"({"main_menu":{"exit":{"en":"Parent_corner"}}})"));

  // Comparing val with res finds the right button whatever sum the gate asks. The pointer dates
  // from before the lift, so the gate must stay up until it is answered.
  for (auto* b : m.game().all<parents::obj_captBtn>())
    if (b->val == gate->res) m.tap(b->x, b->y);
  m.step(12);
  EXPECT_EQ(m.scene(), "pc_andr");
  EXPECT_EQ(m.playCount("en_parents_corner"), 1);
  EXPECT_TRUE(m.reported("first_session_start_session", R"({"main_menu":{"exit":{"en":"Parent_corner"}}})"));
}

TEST(ParentsCorner, LiftedOverItEarlyNothingOpensAndTheHintFades) {
  MenuGame m;
  m.t().down(0, kParentsX, kParentsY);
  m.step(30);
  m.t().up(0, kParentsX, kParentsY);
  // Together with the 30 frames before, this passes the sixty-first frame, in which a completed
  // hold would have opened the gate. Its absence is therefore due to the lift.
  m.step(40);
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_FALSE(m.first<menu::obj_hold1>()) << "the hint goes once the finger is seen lifted";
}

// The count is the same as for a finger kept in place: 10 + 10 + 40 = 60 frames bring nothing, the
// next one brings the gate. Neither sliding off nor lifting elsewhere stops the hold, unlike
// lifting over the button.
TEST(ParentsCorner, AFingerThatSlidesOffStillAsksTheGate) {
  MenuGame m;
  m.t().down(0, kParentsX, kParentsY);
  m.step(10);
  m.t().move(0, 600, 400);
  m.step(10);
  m.t().up(0, 600, 400);
  m.step(40);
  EXPECT_FALSE(m.first<parents::obj_captcha>());
  m.step(1);
  EXPECT_TRUE(m.first<parents::obj_captcha>());
  m.step(60);
  EXPECT_EQ(m.scene(), "newMainMenu");
}

TEST(ParentsCorner, HoldHintStandsUnderTheButtonWhileTheFingerStays) {
  MenuGame m;
  m.step(1);  // the button anchors itself
  m.t().down(0, kParentsX, kParentsY);
  m.step(1);
  auto* hint = m.first<menu::obj_hold1>();
  ASSERT_TRUE(hint);
  EXPECT_DOUBLE_EQ(hint->x, kParentsX + 30);
  EXPECT_DOUBLE_EQ(hint->y, kParentsY + 70);
  // This makes 41 frames with the finger down, short of the sixty-first, in which the gate
  // appears.
  m.step(40);
  EXPECT_TRUE(m.first<menu::obj_hold1>()) << "the finger is still down";
  EXPECT_DOUBLE_EQ(hint->alpha, 1.0);
}

TEST(ParentsCorner, IsAnchoredToTheViewsTopRight) {
  MenuGame m;
  // The button takes its place in its first frame; read earlier, its position would not yet follow
  // the view.
  m.step(1);
  auto* button = m.first<menu::mainMenuConfigurationButton>();
  EXPECT_DOUBLE_EQ(button->x, 1024 - button->sprite->xorigin - 20);
  EXPECT_DOUBLE_EQ(button->y, button->sprite->yorigin + 20);
}

TEST(ParentsCorner, StaysInTheRowOfModeButtonsOnEveryScreenShape) {
  // These are the shapes 16:9, 4:3, 5:4 and 20:9, each with a game of its own because the size is
  // given at construction.
  for (const auto& [w, h] : {std::pair{1024, 576}, std::pair{1024, 768}, std::pair{1280, 1024}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    MenuGame m({.width = w, .height = h});
    m.step(1);
    auto* button = m.first<menu::mainMenuConfigurationButton>();
    auto* mode = m.first<menu::mainMenuGuess>();
    const auto b = button->bounds(), row = mode->bounds();
    // With y growing downwards, these two comparisons hold together exactly when the vertical
    // ranges overlap. Comparing with the Guess button is enough for the row, as it stands furthest
    // right.
    EXPECT_LT(b.top, row.bottom);
    EXPECT_GT(b.bottom, row.top);
    EXPECT_GT(b.left, row.right) << "right of the mode buttons, not over them";
  }
}

TEST(Lamp, EachPressSwitchesIt) {
  MenuGame m;
  auto* lamp = m.first<menu::mainMenuLamp>();
  EXPECT_FALSE(lamp->lit());
  // The position is read from the lamp itself, so moving the lamp in the menu needs no change
  // here.
  m.tap(lamp->x, lamp->y);
  m.step(2);
  EXPECT_TRUE(lamp->lit());
  m.tap(lamp->x, lamp->y);
  m.step(2);
  EXPECT_FALSE(lamp->lit());
}

TEST(BackKey, OpensTheExitWindowAndClosesIt) {
  MenuGame m;
  m.back();
  m.step(2);
  ASSERT_TRUE(m.first<menu::exitWindow>());
  m.back();
  // Closing takes time: the window is still there after four frames and gone after the fifth. The
  // block on the menu's buttons has to be lifted with it, or their presses would stay without
  // effect.
  m.step(4);
  EXPECT_TRUE(m.first<menu::exitWindow>());
  m.step(1);
  EXPECT_FALSE(m.first<menu::exitWindow>());
  EXPECT_FALSE(m.session().isMenuButtonsBlocked);
}

TEST(BackKey, TheRatingWindowKeepsTheExitWindowAwayButF1ReplacesIt) {
  MenuGame m({.store = [](progress::GameProgress& p) { p.set("startCounter", 3); }});
  m.step(2);
  ASSERT_TRUE(m.first<menu::ratingWindow>());
  // The controller's handler is called directly because a real back key closes the rating window.
  // What is tested here is the controller's own refusal to open a second window.
  m.first<menu::mainMenuController>()->onBackKey();
  EXPECT_FALSE(m.first<menu::exitWindow>());
  m.t().key(platform::Key::F1);
  // Checked after each frame, since an overlap of a single frame would not show in the final
  // state.
  for (int frame = 0; frame < 10; ++frame) {
    m.step(1);
    EXPECT_FALSE(m.first<menu::exitWindow>() && m.first<menu::ratingWindow>()) << "one window at a time, frame " << frame;
  }
  EXPECT_TRUE(m.first<menu::exitWindow>());
  EXPECT_FALSE(m.first<menu::ratingWindow>());
  EXPECT_EQ(m.count<menu::ratingWindowYes>() + m.count<menu::ratingWindowNo>() + m.count<menu::ratingWindowNever>(), 0);
  EXPECT_EQ(m.count<menu::exitWindowBackground>(), 1) << "the exit window keeps its own dim layer";
  EXPECT_EQ(m.progress().getInt("exit"), 0) << "closing the rating window answers nothing";
}

TEST(ReturnButton, TheBackKeyInAGameSceneAnimatesAndGoesHome) {
  MenuGame m;
  m.game().gotoScene("playGame");
  m.step(1);
  // A change made in memory that serves as a marker: finding it in the file afterwards shows that
  // the way home wrote the store.
  m.progress().set("vibration", false);
  m.clearPlays();
  m.back();
  // Ten frames reach the click but not yet the scene change, which must come within the next
  // three.
  m.step(10);
  EXPECT_EQ(m.playCount("snd_button_click"), 1);
  EXPECT_EQ(m.scene(), "playGame");
  m.step(3);
  EXPECT_EQ(m.scene(), "newMainMenu");
  // The store was saved on the way.
  const auto saved = progress::decodeProtectedMap(*m.t().storage().read("config_new.bin"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::get<bool>(saved->at("vibration")), false);
}

}  // namespace
