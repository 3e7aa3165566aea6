// The parental gate: its task, its two kinds, and every way out in every language, driven through
// the main menu's gate button with scripted taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "menu/windows/exit_window.h"
#include "parents/gate/captcha_task.h"
#include "parents/gate/obj_btnCaptcha_close.h"
#include "parents/gate/obj_captcha_exit.h"
#include "tests/parents/corner_fixture.h"

namespace {

using namespace corner_test;

// Tries the gate's parts alone and then the whole gate in a running menu. The first tests draw
// tasks, answer keys and kinds many times or from a table, without a menu. The others build a
// CornerGame, open the gate with its button, act on it, and look at what is left: the scene, the
// counters in memory and on disk, the reported events and the sounds. Taps and keys take effect
// over several frames, so the game is stepped before each look.
TEST(CaptchaTask, AnswersAreDigitsNoFirstKeyReachesAndNoOperandIsZero) {
  testing_support::TestGame t;
  std::set<int> answers;
  int plus = 0;
  for (int i = 0; i < 4000; ++i) {
    const auto task = parents::makeCaptchaTask(t.game());
    ASSERT_GE(task.ar1, 1);
    ASSERT_LE(task.ar1, 9);
    ASSERT_GE(task.ar2, 1) << "no \"1 + 0\": the answer is never the first number copied";
    ASSERT_EQ(task.res, task.plus ? task.ar1 + task.ar2 : task.ar1 - task.ar2);
    ASSERT_GE(task.res, 2) << "the first keys, 0 and 1, never answer";
    ASSERT_LE(task.res, 9) << "no sums above nine";
    answers.insert(task.res);
    plus += task.plus;
  }
  EXPECT_EQ(answers.size(), 8u) << "every answer from 2 to 9 occurs";
  // In 4000 fair draws the count strays from 2000 by about 32 as a rule, so chance hardly ever
  // reaches 200.
  EXPECT_NEAR(plus, 2000, 200) << "plus and minus with equal chance";
}

TEST(CaptchaTask, ChoicesHoldTheAnswerAtAnyPlaceAndNeverRepeat) {
  testing_support::TestGame t;
  std::array<int, 4> places{};
  for (int res = 2; res <= 9; ++res)
    for (int i = 0; i < 200; ++i) {
      const auto values = parents::captchaAnswers(t.game(), parents::CaptchaKind::Choices, res);
      ASSERT_EQ(values.size(), 4u);
      const auto at = std::find(values.begin(), values.end(), res);
      // Has to stop the test: with the answer absent, the index below would be 4, one past the end
      // of places.
      ASSERT_NE(at, values.end());
      ++places[static_cast<std::size_t>(at - values.begin())];
      EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 4u);
      for (int v : values) EXPECT_TRUE(v >= 0 && v <= 9);
    }
  // Eight answers with 200 lists each give 1600 lists, so 400 for each of the four places. Chance
  // moves that by about 17, well inside the 80 allowed.
  for (int place : places) EXPECT_NEAR(place, 400, 80) << "\"always the left one\" wins only by chance";
  EXPECT_EQ(parents::captchaAnswers(t.game(), parents::CaptchaKind::Digits, 4),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(CaptchaKind, ComesFromTheRemoteValueAndAnyOtherValueIsTheFirstKind) {
  // Only 2 selects the second kind. The values 0, 3 and -1 stand for anything unexpected and must
  // fall back to the first.
  const std::pair<int, const char*> cases[] = {{1, "captcha_new"}, {2, "captcha_old"}, {0, "captcha_new"},
                                               {3, "captcha_new"}, {-1, "captcha_new"}};
  for (const auto& [value, name] : cases)
    EXPECT_STREQ(parents::captchaEventName(parents::captchaKindOf(value)), name) << value;
}

// Right leads into the corner. The other four close the gate in the menu, and each adds to a
// counter of its own.
enum class Way { Right, Wrong, Close, Beside, Back };

// The name is a bare pointer, so its text has to outlive the case; wayCases keeps the strings in a
// static list for that.
struct WayCase {
  const char* name;
  int kind;
  const char* language;
  Way way;
};
void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

std::vector<WayCase> wayCases() {
  std::vector<WayCase> out;
  static std::vector<std::string> names;
  const std::pair<Way, const char*> ways[] = {
      {Way::Right, "Right"}, {Way::Wrong, "Wrong"}, {Way::Close, "Close"}, {Way::Beside, "Beside"}, {Way::Back, "Back"}};
  // 2 kinds, 4 languages and 5 ways make 40 names. The room is taken beforehand because a growing
  // vector would move the strings, and pointers already handed out by c_str() could dangle. More
  // kinds, languages or ways need a larger number.
  names.reserve(40);
  for (int kind : {1, 2})
    for (const char* lang : kLanguages)
      for (const auto& [way, wayName] : ways) {
        names.push_back(std::string(wayName) + "_kind" + std::to_string(kind) + "_" + lang);
        out.push_back({names.back().c_str(), kind, lang, way});
      }
  return out;
}

class GateWayOut : public testing::TestWithParam<WayCase> {};

TEST_P(GateWayOut, IsCountedSavedAndReported) {
  const WayCase c = GetParam();
  CornerGame m(cornerOptions(c.language));
  m.markEvents();
  auto* gate = m.openGate(c.kind);
  ASSERT_TRUE(gate);
  const std::string strCap = c.kind == 2 ? "captcha_old" : "captcha_new";
  EXPECT_EQ(gate->strCap, strCap);
  EXPECT_EQ(m.count<parents::obj_captBtn>(), c.kind == 2 ? 4 : 10);
  EXPECT_EQ(gate->imageIndex, m.session().languageIndex) << "the panel speaks the game's language";
  EXPECT_EQ(m.playCount(std::string(c.language) + "_for_grown_ups"), 1) << "and says its request aloud";
  // Forgets the spoken request, so the sound counted later comes from after the answer.
  m.clearPlays();

  // Stays null for Right, which returns before the counter is used.
  const char* counter = nullptr;
  switch (c.way) {
    case Way::Right:
      m.tapEntity(*m.answer(gate->res));
      break;
    case Way::Wrong:
      // The first button with another value will do. The inner break leaves the loop only; the
      // counter is still set after it.
      for (auto* b : m.game().all<parents::obj_captBtn>())
        if (b->val != gate->res) {
          m.tapEntity(*b);
          break;
        }
      counter = "test_solve_fail";
      break;
    case Way::Close:
      m.tapEntity(*m.first<parents::obj_btnCaptcha_close>());
      counter = "test_close_tap";
      break;
    case Way::Beside:
      m.tap(40, 300);
      counter = "test_screen_tap";
      break;
    case Way::Back:
      m.back();
      counter = "test_back_tap";
      break;
  }
  // Twelve frames cover the slowest way out, be it a button's squash or the back key with its
  // delay.
  m.step(kSquash + 2);
  EXPECT_FALSE(m.first<parents::obj_captcha>()) << "every way out closes the gate";
  // Counts cannot be negative, so a sum of zero means that none of the three kinds is left.
  EXPECT_EQ(m.count<parents::obj_captBtn>() + m.count<parents::obj_captcha_exit>() +
                m.count<parents::obj_btnCaptcha_close>(),
            0);
  if (c.way == Way::Right) {
    m.step(1);
    EXPECT_EQ(m.scene(), "pc_andr");
    EXPECT_EQ(m.playCount(std::string(c.language) + "_parents_corner"), 1);
    EXPECT_TRUE(m.reported(strCap, R"({"test_exit":"test_solve_success"})"));
    // For "en" this makes {"main_menu":{"exit":{"en":"Parent_corner"}}}. The event is
    // start_session because cornerOptions starts with a counter of 2; a test further down covers
    // the first session.
    EXPECT_TRUE(m.reported("start_session", std::string(R"({"main_menu":{"exit":{")") + c.language +
                                                R"(":"Parent_corner"}}})"));
    for (const char* key : {"test_solve_fail", "test_close_tap", "test_screen_tap", "test_back_tap"})
      EXPECT_EQ(m.progress().getInt(key), 0) << key;
    return;
  }
  EXPECT_EQ(m.scene(), "newMainMenu");
  EXPECT_EQ(m.progress().getInt(counter), 1);
  // storedInt gives -1 for a key that is not on disk, so a count kept only in memory fails here.
  EXPECT_EQ(m.storedInt(counter), 1) << "saved at once";
  EXPECT_TRUE(m.reported(strCap, std::string(R"({"test_exit":{")") + counter + R"(":"1"}})"));

  // No lock-out: the gate opens again with a new task, and the count goes on.
  ASSERT_TRUE(m.openGate(c.kind));
  m.back();
  m.step(kSquash);
  // This second gate is closed with the back key, so its counter reaches 2 if the first was closed
  // that way too, and 1 otherwise.
  EXPECT_EQ(m.progress().getInt("test_back_tap"), c.way == Way::Back ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndLanguage, GateWayOut, testing::ValuesIn(wayCases()),
                         [](const testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

TEST(Gate, KindOneWithThreePlusFive) {
  for (const auto& [press, opens] : {std::pair{8, true}, std::pair{7, false}}) {
    CornerGame m;
    auto* gate = m.openGate(1);
    // Overwrites the drawn task on the open gate. That works for kind 1, whose ten keys are there
    // whatever the answer; with kind 2 there might be no 8 among the choices.
    gate->ar1 = 3, gate->ar2 = 5, gate->plus = true, gate->res = 8;
    m.tapEntity(*m.answer(press));
    m.step(kSquash + 2);
    EXPECT_EQ(m.scene(), opens ? "pc_andr" : "newMainMenu") << press;
    EXPECT_EQ(m.progress().getInt("test_solve_fail"), opens ? 0 : 1) << press;
  }
}

TEST(Gate, ATapOnThePanelItselfDoesNothing) {
  CornerGame m;
  ASSERT_TRUE(m.openGate());
  m.tap(300, 200);  // on the panel, between the title and the task
  // Longer than the twelve frames in which the other tests see the gate closed, so a late closing
  // would show.
  m.step(20);
  EXPECT_TRUE(m.first<parents::obj_captcha>());
  EXPECT_EQ(m.progress().getInt("test_screen_tap"), 0);
}

TEST(Gate, TheBackKeyGoesToTheGateAndClosesItFiveFramesLater) {
  CornerGame m;
  ASSERT_TRUE(m.openGate());
  m.back();
  m.step(3);  // the pool hands the key over a frame later; the gate waits five more
  EXPECT_TRUE(m.first<parents::obj_captcha>());
  m.step(5);
  EXPECT_FALSE(m.first<parents::obj_captcha>());
  EXPECT_FALSE(m.first<menu::exitWindow>()) << "the menu did not take the key";
}

TEST(Gate, TheGateButtonMakesNoSecondGate) {
  CornerGame m;
  ASSERT_TRUE(m.openGate());
  // Calls the button's action directly, past any blocking of taps, so the action itself must
  // notice the open gate.
  m.first<parents::obj_parental>()->userEvent(input::kButtonAction);
  EXPECT_EQ(m.count<parents::obj_captcha>(), 1);
}

TEST(Gate, TheGateButtonWaitsWhileTheExitWindowIsUp) {
  CornerGame m;
  m.back();
  m.step(3);
  ASSERT_TRUE(m.first<menu::exitWindow>());
  m.first<parents::obj_parental>()->onPressed();
  // Waits for the time a squash takes, so a gate that opened late would be seen.
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::obj_captcha>());
}

TEST(Gate, InTheFirstSessionTheRightAnswerReportsTheFirstSession) {
  // A start counter of 1 makes this the first session, which is reported under an event name of
  // its own.
  CornerGame m(cornerOptions("en", 1));
  m.markEvents();
  auto* gate = m.openGate();
  m.tapEntity(*m.answer(gate->res));
  m.step(kSquash + 2);
  EXPECT_TRUE(m.reported("first_session_start_session", R"({"main_menu":{"exit":{"en":"Parent_corner"}}})"));
}

}  // namespace
