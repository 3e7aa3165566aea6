// The age gate: asked for by the consent module, shown once after an entry into the main menu, its
// year list's rows, coasting and snapping, the confirm button, the link and the texts.
#include <gtest/gtest.h>

#include <cmath>

#include "agegate/age_texts.h"
#include "agegate/consent_module.h"
#include "agegate/obj_age_input_btn.h"
#include "agegate/obj_age_input_confirm.h"
#include "agegate/obj_age_input_controller.h"
#include "agegate/obj_age_input_link.h"
#include "agegate/obj_age_input_list.h"
#include "agegate/obj_age_input_window.h"
#include "agegate/year_rows.h"
#include "tests/menu/menu_fixture.h"
#include "ui/publisher_links.h"

#include "tests/support/test_game.h"

namespace {

using menu_test::MenuGame;
using menu_test::MenuOptions;
using namespace agegate;

constexpr int kYear = 2026;  // the headless calendar
// The point where the tests tap the year field and, once the list is open, its middle row; the
// neighbouring rows lie 80 units above and below.
constexpr double kCx = 512, kCy = 287;

// With asked set, the remote configuration requests the gate from the start; otherwise a request
// comes only from a test that calls askAgain.
MenuOptions gateOptions(bool asked) {
  MenuOptions o;
  o.allowedEvents = R"(["ads_counter","start_session"])";
  if (asked) o.remoteConfig = R"({"age_gate":"1"})";
  return o;
}

// Posts the request as a message while the game runs; it is only queued here, so the caller has to
// step the game afterwards.
void askAgain(MenuGame& m) {
  engine::AsyncEvent e;
  e.name = kConsentMessage;
  e.values = {{"type", "cmp"}, {"action", "age_gate"}};
  m.game().postAsync(e);
}

TEST(YearRows, AroundThePlaceholderNoYearIsLost) {
  struct Row {
    int row;
    bool first;
    const char* text;
    int age;
  };
  // In a first choice the placeholder takes row 14 and pushes later years down by one, so row 15
  // is 2012 with age 14 and the last year, 1906, moves from row 120 to 121. Without it, row and
  // age are the same number.
  for (const Row& r : {Row{0, true, "2026", 0}, Row{13, true, "2013", 13}, Row{14, true, "----", 14},
                       Row{15, true, "2012", 14}, Row{121, true, "1906", 120}, Row{0, false, "2026", 0},
                       Row{14, false, "2012", 14}, Row{120, false, "1906", 120}}) {
    EXPECT_EQ(rowText(r.row, kYear, r.first), r.text) << r.row << r.first;
    EXPECT_EQ(rowAge(r.row, r.first), r.age) << r.row << r.first;
  }
}

TEST(YearRows, ACoastOfSpeedTwoTTravelsTTimesTMinusOne) {
  // For t = 3 the speed 6 drops to 4 and then 2, moving 4 + 2 = 6 = 3 * 2. Negative t mirrors
  // this, so -3 travels -6, and for -1, 0 and 1 nothing moves.
  for (int t = -6; t <= 6; ++t) {
    double offset = 0, speed = 2.0 * t;
    while (speed != 0) {  // the list's own rule: lose 2, stop on a change of sign
      const double slower = speed - (speed > 0 ? 2 : -2);
      // These even speeds end on exactly 0; the sign test is for a speed that would jump over it,
      // as 1 would to -1.
      if (slower == 0 || (slower > 0) != (speed > 0)) break;
      speed = slower, offset += speed;
    }
    EXPECT_DOUBLE_EQ(offset, coastTravel(t)) << t;
  }
}

// The list on the page, after the field was pressed: a first choice on the placeholder row.
class ListGame {
 public:
  ListGame() : m_(gateOptions(true)) {
    m_.step(12);
    EXPECT_EQ(m_.scene(), "rm_age_input");
    m_.tap(kCx, kCy);
    m_.step(8);  // the list's buttons wake after five frames
  }
  MenuGame& m() { return m_; }
  obj_age_input_list* list() { return m_.first<obj_age_input_list>(); }
  obj_age_input_window* window() { return m_.first<obj_age_input_window>(); }
  // The list must be open. A list that has not started moving gives 0, so callers first step past
  // the press and the release; the limit of 200 makes a list that never stops fail a test instead
  // of hanging it.
  int framesToRest() {
    int frames = 0;
    while (list()->speed != 0 && frames < 200) m_.step(1), ++frames;
    return frames;
  }
  void pressButton(int type) {
    for (auto* b : m_.game().all<obj_age_input_btn>())
      if (b->type == type) m_.tap(b->x, b->y);
    m_.step(2);
  }

 private:
  MenuGame m_;
};

TEST(YearList, ATapOnTheRowBelowBringsItToTheMiddleInEightFrames) {
  ListGame g;
  ASSERT_TRUE(g.list());
  EXPECT_EQ(g.list()->age, kPlaceholderRow);
  g.m().tap(kCx, kCy + 80);
  g.m().step(1);  // pressed
  g.m().step(1);  // released: the coast is planned
  EXPECT_EQ(g.framesToRest(), 8);
  EXPECT_EQ(g.list()->age, kPlaceholderRow + 1);
  // Offsets count 80 units a row: with the placeholder on row 14, the row below rests at 15 * 80 =
  // 1200.
  EXPECT_DOUBLE_EQ(g.list()->offset, (kPlaceholderRow + 1) * 80.0) << "exactly on the row";
}

TEST(YearList, ATapNearTheMiddleSnapsBackToTheSameRow) {
  ListGame g;
  // Just under half a row of 80, so the nearest row is still the one in the middle.
  g.m().tap(kCx, kCy + 39);
  g.m().step(2);
  g.framesToRest();
  EXPECT_EQ(g.list()->age, kPlaceholderRow);
  EXPECT_DOUBLE_EQ(g.list()->offset, kPlaceholderRow * 80.0);
}

TEST(YearList, AFastFlickIsCappedComesToRestOnARowAndNeverPassesTheEnd) {
  ListGame g;
  const double before = g.list()->offset;
  auto& t = g.m().t();
  t.down(0, kCx, kCy + 90);
  g.m().step(1);
  t.move(0, kCx, kCy + 20);  // 70 units up in one frame: speed 140 upward through the rows
  g.m().step(1);
  t.up(0, kCx, kCy + 20);
  g.m().step(1);
  EXPECT_LE(std::abs(g.list()->speed), 90 - 2) << "capped at 90, and the release frame has moved already";
  // The release step above already moved the list once, so it is added to the frames counted here.
  const int frames = 1 + g.framesToRest();
  // From the cap of 90 the speeds run 88, 86, ... 2, which is 44 frames.
  EXPECT_NEAR(frames, 44, 1);
  const double rows = (g.list()->offset - before) / 80;
  // Those speeds add up to 45 * 44 = 1980 units, or 24.75 rows, and the list then settles on a
  // whole row; the tolerance leaves room for that and for the drag itself.
  EXPECT_NEAR(rows, 25, 1.5);
  EXPECT_DOUBLE_EQ(std::fmod(g.list()->offset, 80), 0);

  // Flicks towards the first row stop on it.
  for (int k = 0; k < 4; ++k) {
    // Each flick carries about 25 rows at the cap, so from around row 39 two are enough to reach
    // the top and the rest push against the end.
    t.down(0, kCx, kCy - 90);
    g.m().step(1);
    t.move(0, kCx, kCy + 90);
    g.m().step(1);
    t.up(0, kCx, kCy + 90);
    g.m().step(1);
    g.framesToRest();
    EXPECT_GE(g.list()->offset, 0);
  }
  EXPECT_EQ(g.list()->age, 0);
}

TEST(YearList, OkIgnoresThePlaceholderAndAMovingList) {
  ListGame g;
  // The list opens on the placeholder, which is no year, so OK must leave it open.
  g.pressButton(obj_age_input_list::kOk);
  EXPECT_TRUE(g.list()) << "OK on ----";
  g.m().tap(kCx, kCy - 80);
  g.m().step(3);
  ASSERT_NE(g.list()->speed, 0);
  // Sent straight to the list, so the refusal tested is the list's own and does not depend on how
  // the button handles a tap.
  g.list()->userEvent(obj_age_input_list::kOk);
  EXPECT_TRUE(g.list()) << "OK while it moves";
}

// One tap in a freshly opened list: tapDy is the distance from the middle row, and the other
// values are what the page must then hold and report.
struct Choice {
  const char* name;
  double tapDy;
  int year, age;
  bool adult;
};
// GoogleTest finds this by its name and prints the case's name on a failure; without it the struct
// would be shown as raw bytes.
void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class FirstChoice : public testing::TestWithParam<Choice> {};

TEST_P(FirstChoice, GivesTheAgeToTheConsentModuleAndReportsIt) {
  const Choice c = GetParam();
  ListGame g;
  g.m().markEvents();
  g.m().tap(kCx, kCy + c.tapDy);
  g.m().step(2);
  // The list must be at rest before OK is pressed, because a moving list ignores it.
  g.framesToRest();
  g.pressButton(obj_age_input_list::kOk);
  EXPECT_FALSE(g.list());
  auto* window = g.window();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->start);
  EXPECT_EQ(window->chosenYear(), c.year);
  EXPECT_EQ(window->age, c.age);

  // Reopened on the chosen year, without the placeholder.
  g.m().tap(kCx, kCy);
  g.m().step(8);
  ASSERT_TRUE(g.list());
  EXPECT_FALSE(g.list()->first_choose);
  // The list's age is a row number. The year 2012 was row 15 beside the placeholder and is row 14
  // now, equal to the age.
  EXPECT_EQ(g.list()->age, c.age);
  EXPECT_EQ(g.list()->total_years, 120);
  g.pressButton(obj_age_input_list::kCancel);
  EXPECT_FALSE(g.list());
  EXPECT_EQ(window->age, c.age) << "cancel changes nothing";

  auto* confirm = g.m().first<obj_age_input_confirm>();
  g.m().tap(confirm->x, confirm->y);
  // The scene changes only after the button's animation, so the dip is looked for halfway and the
  // menu after twelve frames.
  g.m().step(6);
  EXPECT_LT(confirm->xscale, 1) << "the button dips while it animates";
  g.m().step(6);
  EXPECT_EQ(g.m().scene(), "newMainMenu");
  EXPECT_EQ(g.m().game().service<consentModule>().userAge(), c.age);
  EXPECT_TRUE(g.m().reported("ads_counter", R"({"age_gate":{"age_input":")" + std::to_string(c.age) + R"("}})"));
  EXPECT_TRUE(g.m().reported("ads_counter", std::string(R"({"age_gate":{"adult":")") + (c.adult ? "1" : "0") + R"("}})"));
}

// The two rows next to the placeholder are also the two sides of the adult limit: 2013 gives 13
// and "0", 2012 gives 14 and "1".
INSTANTIATE_TEST_SUITE_P(AroundThePlaceholder, FirstChoice,
                         testing::Values(Choice{"RowAbove", -80, kYear - 13, 13, false},
                                         Choice{"RowBelow", 80, kYear - 14, 14, true}),
                         [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST(AgePage, ConfirmWithoutAYearOpensTheListAndNothingElseLeadsOut) {
  MenuGame m(gateOptions(true));
  m.markEvents();
  m.step(12);
  ASSERT_EQ(m.scene(), "rm_age_input");
  EXPECT_TRUE(m.reported("ads_counter", R"({"age_gate":"age_request"})"));
  EXPECT_TRUE(m.logged("AGE WINDOW"));
  // Neither the back key nor a tap on an empty part of the page may leave it or open the list.
  m.back();
  m.tap(900, 500);
  m.step(10);
  EXPECT_EQ(m.scene(), "rm_age_input");
  EXPECT_FALSE(m.first<obj_age_input_list>());
  auto* confirm = m.first<obj_age_input_confirm>();
  m.tap(confirm->x, confirm->y);
  // Long enough for the confirm animation to finish; with no year chosen it ends in the list
  // instead of the menu.
  m.step(12);
  EXPECT_TRUE(m.first<obj_age_input_list>());
  EXPECT_TRUE(m.first<obj_age_input_list>()->first_choose);
}

TEST(AgePage, TheLinkOpensThePrivacyPage) {
  MenuGame m(gateOptions(true));
  m.step(12);
  m.markEvents();
  auto* link = m.first<obj_age_input_link>();
  ASSERT_TRUE(link);
  // The link keeps 20 units below the top of the view, wherever the view begins in the scene.
  EXPECT_NEAR(link->y, m.game().views()[0].y + 20, 0.01);
  m.tap(link->x, link->y);
  m.step(2);
  // The whole list is compared, so opening the page twice would fail as well.
  EXPECT_EQ(m.t().os().urls, std::vector<std::string>{ui::PublisherLinks{}.privacyPage});
  EXPECT_TRUE(m.reported("ads_counter", R"({"age_gate":"policy_link"})"));
}

TEST(AgeController, NeverShowsThePageUnlessAskedFor) {
  MenuGame m(gateOptions(false));
  // Far longer than the five frames the gate waits after a menu entry; the second entry below
  // shows that coming back does not trigger it either.
  m.step(300);
  m.game().gotoScene("reviewRoom");
  m.step(10);
  m.game().gotoScene("newMainMenu");
  m.step(60);
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_EQ(m.first<obj_age_input_controller>()->show_age_window, 0);
}

TEST(AgeController, AskedTwiceInOneRunTheGateIsShownOnce) {
  MenuGame m(gateOptions(true));
  m.step(12);
  ASSERT_EQ(m.scene(), "rm_age_input");
  // Leaves the page without confirming, so being shown is enough to use up the run's one showing.
  m.game().gotoScene("newMainMenu");
  m.step(1);
  askAgain(m);
  m.step(30);
  EXPECT_EQ(m.scene(), "newMainMenu");
}

TEST(AgeController, AskedDuringAnotherSceneWaitsForTheNextMenuEntry) {
  MenuGame m(gateOptions(false));
  m.game().gotoScene("reviewRoom");
  m.step(1);
  askAgain(m);
  m.step(30);
  EXPECT_EQ(m.scene(), "reviewRoom");
  // Leaving the menu within five frames postpones it.
  m.game().gotoScene("newMainMenu");
  // Fewer than the five frames needed, so the request has to survive this visit and wait for the
  // next.
  m.step(3);
  m.game().gotoScene("reviewRoom");
  m.step(10);
  EXPECT_EQ(m.scene(), "reviewRoom");
  m.game().gotoScene("newMainMenu");
  // This step performs the scene change; four more frames stay in the menu and the fifth brings
  // the page.
  m.step(1);
  m.step(4);
  EXPECT_EQ(m.scene(), "newMainMenu");
  m.step(1);
  EXPECT_EQ(m.scene(), "rm_age_input") << "five frames after the entry";
}

TEST(AgeController, TheConsentIsReportedOncePerInstallation) {
  MenuGame first(gateOptions(false));
  first.step(3);
  EXPECT_EQ(first.events("ads_counter"), std::vector<std::string>{R"({"consent":"no_personal_data"})"});
  EXPECT_EQ(first.t().storage().read(kConsentFile), "[consent]\ninit=1\n");
  MenuOptions again = gateOptions(false);
  // The second game starts from the first one's files, so it finds init=1 and must stay silent.
  again.seedFrom = first.t().dir();
  MenuGame second(again);
  second.step(3);
  EXPECT_TRUE(second.events("ads_counter").empty());
}

TEST(AgeTexts, SixLanguagesAndEnglishForEveryOther) {
  testing_support::TestGame t;
  // Each language is checked on one label, by its exact text; an unknown or empty code falls back
  // to English like the unlisted ones.
  EXPECT_STREQ(ageTexts(t.game(), "de").confirm, "Bestätigen");
  EXPECT_STREQ(ageTexts(t.game(), "fr").ok, "D'accord");
  EXPECT_STREQ(ageTexts(t.game(), "it").link, "Informativa privacy");
  EXPECT_STREQ(ageTexts(t.game(), "pl").cancel, "Anuluj");
  EXPECT_STREQ(ageTexts(t.game(), "pt").title, "Ano");
  EXPECT_STREQ(ageTexts(t.game(), "es").link, "Políticas de privacidad");
  for (const char* other : {"en", "ru", "xx", ""}) EXPECT_STREQ(ageTexts(t.game(), other).confirm, "Confirm") << other;
}

}  // namespace
