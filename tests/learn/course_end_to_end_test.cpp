// A child's whole course of the letter A in each alphabet, in the game as it ships: from a fresh
// store through stage one, tracing both cases with a finger and stage three (with wrong answers)
// to ten medals.
// Every medal is on disk the frame it lands, as if the game were killed right then. Back in the
// menu, the pick grid shows A open, B opening with its key and every other letter locked.
#include <fstream>
#include <map>
#include <sstream>

#include "content/alphabet.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_menu_button.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "learn/stage_three/learn_and_trace_third_stage_applause.h"
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"
#include "learn/stage_three/third_stage_state.h"
#include "menu/windows/exit_window_background.h"
#include "progress/medals.h"
#include "progress/protected_map.h"
#include "startup/game_controller.h"
#include "tests/menu/menu_fixture.h"
#include "tests/tracing/trace_fixture.h"
#include "tracing/pick_grid/obj_trace_lock.h"
#include "tracing/pick_grid/obj_trace_selector.h"
#include "ui/buttons/main_menu_button.h"

namespace {

using progress::LetterStatus;
using learn::learnAndTraceThirdStagePicture;
using menu_test::MenuGame;

class Child {
 public:
  explicit Child(const std::string& code)
      : code_(code), m_({.store = [code](progress::GameProgress& p) { p.set("language", code); },
                         .session =
                             [code](core::Session& s) {
                               s.language = code;
                               s.languageIndex = testing_support::builtInRecords().find(code)->frame;
                             }}) {}

  MenuGame& game() { return m_; }
  engine::Game& g() { return m_.game(); }
  const std::string& scene() { return m_.scene(); }
  int medals() { return m_.progress().letter(code_, 1)->medalCount(); }

  // What a killed game would leave: the files as they are now.
  std::optional<core::FlatMap> onDisk(const std::string& file) {
    std::ifstream in(m_.t().dir() / file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return progress::decodeProtectedMap(bytes.str());
  }
  int medalsOnDisk() {
    auto map = onDisk(code_ + "_medals_1.bin");
    int n = 0;
    if (map)
      for (int slot = 1; slot <= 10; ++slot) n += std::get<int>(map->at(std::to_string(slot)));
    return n;
  }
  int statusOnDisk(int letter) {
    auto map = onDisk(code_ + "_" + std::to_string(letter) + ".bin");
    return map ? std::get<int>(map->at("status")) : -1;
  }

  // Steps until the predicate holds, doing `act` before every frame; every medal that lands
  // meanwhile must be on disk that frame.
  template <class P, class A>
  bool until(P done, int limit, A act) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      act();
      const int before = medals();
      m_.step(1);
      if (medals() != before) {
        EXPECT_EQ(medalsOnDisk(), medals()) << code_ << ": a medal lost to a kill right after it landed";
        ++landed_;
      }
    }
    return done();
  }
  template <class P>
  bool until(P done, int limit = 6000) {
    return until(done, limit, [] {});
  }
  void tapOn(const engine::Entity& e) { m_.tap(e.x, e.y); }
  int landed() const { return landed_; }

  // Traces the letter line by line until the stage's three candies are in and its next button
  // shows, then presses it.
  bool traceOneCase() {
    trace_testing::Tracer finger(m_.t());
    auto next = [&] { return g().first<learn::learnAndTraceNextButton>(); };
    if (!until([&] { return next() && next()->visible; }, 20000, [&] { finger.touch(); })) return false;
    tapOn(*next());
    return true;
  }

  learnAndTraceThirdStagePicture* picture(bool right) {
    for (auto* p : g().all<learnAndTraceThirdStagePicture>())
      if ((p->letter() == 1) == right && !learn::thirdStage(g()).pictureBlocked[p->slot() - 1]) return p;
    return nullptr;
  }

 private:
  std::string code_;
  MenuGame m_;
  int landed_ = 0;
};

class CourseEndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(CourseEndToEnd, LetterAFromNoMedalToTenOpensB) {
  const std::string code = GetParam();
  Child c(code);
  auto& s = core::session(c.g());
  ASSERT_EQ(s.language, code);
  ASSERT_GT(c.statusOnDisk(1), 0) << "a fresh store opens A";
  ASSERT_EQ(c.statusOnDisk(2), 0);

  // The centred card of the carousel is A.
  c.game().step(1);
  c.game().tap(menu_test::kCentreX, menu_test::kCardsY);
  ASSERT_TRUE(c.until([&] { return c.scene() == "learnAndTraceFirstStage"; }, 600)) << c.scene();

  // Stage one: once its pictures have spoken, the next button shows and its medal lands.
  ASSERT_TRUE(c.until([&] {
    auto* next = c.g().first<learn::learnAndTraceNextButton>();
    return next && next->visible && c.medals() == 1;
  }));
  c.tapOn(*c.g().first<learn::learnAndTraceNextButton>());
  ASSERT_TRUE(c.until([&] { return c.scene() == "room_trace_letter"; }, 300));
  EXPECT_TRUE(s.uppercase);

  ASSERT_TRUE(c.traceOneCase()) << "upper case";
  EXPECT_EQ(c.medals(), 4);
  ASSERT_TRUE(c.until([&] { return c.scene() == "room_trace_letter" && !s.uppercase; }, 300));
  ASSERT_TRUE(c.traceOneCase()) << "lower case";
  ASSERT_TRUE(c.until([&] { return c.scene() == "learnAndTraceThirdStage"; }, 300));
  EXPECT_EQ(c.medals(), 7);

  // Stage three: a wrong picture first in every turn, then the right one.
  auto& st = learn::thirdStage(c.g());
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(::testing::Message() << "turn " << turn + 1);
    ASSERT_TRUE(c.until([&] { return !st.pictureSelected && !st.picturesBlocked; }));
    auto* wrong = c.picture(false);
    ASSERT_NE(wrong, nullptr);
    c.tapOn(*wrong);
    ASSERT_TRUE(c.until([&] { return st.pictureBlocked[wrong->slot() - 1] && !st.isAnimationsBlocked &&
                                     !wrong->timerRunning(learnAndTraceThirdStagePicture::kWrongTimer); }));
    EXPECT_EQ(c.medals(), 7 + turn) << "a wrong picture earns nothing";
    auto* right = c.picture(true);
    ASSERT_NE(right, nullptr);
    c.tapOn(*right);
    ASSERT_TRUE(c.until([&] { return c.medals() == 8 + turn; }));
  }

  // The tenth medal completes A and opens B; the child leaves during the applause.
  ASSERT_TRUE(c.until([&] { return c.g().exists<learn::learnAndTraceThirdStageApplause>(); }));
  EXPECT_EQ(c.statusOnDisk(1), static_cast<int>(LetterStatus::Completed));
  EXPECT_EQ(c.statusOnDisk(2), static_cast<int>(LetterStatus::JustUnlocked));
  c.tapOn(*c.g().first<learn::learnAndTraceMenuButton>());
  ASSERT_TRUE(c.until([&] { return c.scene() == "newMainMenu"; }, 120));
  c.game().step(300);
  EXPECT_EQ(c.scene(), "newMainMenu");
  EXPECT_EQ(c.landed(), 10) << "every medal flew in and landed one by one";
  EXPECT_EQ(c.medalsOnDisk(), 10);
  EXPECT_EQ(c.statusOnDisk(1), static_cast<int>(LetterStatus::Completed));
  EXPECT_EQ(c.statusOnDisk(2), static_cast<int>(LetterStatus::JustUnlocked));

  // The pick grid, the first time: its help, then the key for B.
  startup::controller(c.g())->setTimer(startup::gameController::kToPickLetter, 1);
  ASSERT_TRUE(c.until([&] { return c.scene() == "room_trace_pick_letter"; }, 10));
  const auto tiles = c.g().all<tracing::obj_trace_selector>();
  ASSERT_EQ(static_cast<int>(tiles.size()), content::getAlphabetSize(c.g(), code));
  // Tiles the record never locks (Russian 28 to 30).
  auto neverLocked = [&](std::size_t i) {
    const core::LetterRecord* l = content::letterRecord(c.g(), code, static_cast<int>(i) + 1);
    return l && l->noLock;
  };
  int unlockable = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) unlockable += neverLocked(i);
  const std::map<std::string, int> kNeverLocked{{"ru", 3}};  // Ъ, Ы, Ь
  EXPECT_EQ(unlockable, kNeverLocked.contains(code) ? kNeverLocked.at(code) : 0);
  auto lockable = [&](std::size_t i) { return i > 0 && !neverLocked(i); };
  for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->locked, lockable(i)) << "tile " << i + 1;
  ASSERT_TRUE(c.until([&] { return c.g().exists<menu::exitWindowBackground>(); }, 10));
  c.game().tap(500, 540);
  ASSERT_TRUE(c.until([&] { return c.g().exists<learn::learnAndTraceKey>(); }, 30));
  ASSERT_TRUE(c.until([&] { return !tiles[1]->locked; }, 600)) << "the key opens B";
  for (std::size_t i = 2; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->locked, lockable(i)) << "tile " << i + 1;
  EXPECT_EQ(c.g().count<tracing::obj_trace_lock>(), static_cast<int>(tiles.size()) - 2 - unlockable);

  // Leaving the grid saves B as open.
  c.tapOn(*c.g().first<ui::mainMenuButton>());
  ASSERT_TRUE(c.until([&] { return c.scene() == "newMainMenu"; }, 60));
  EXPECT_EQ(c.statusOnDisk(2), static_cast<int>(LetterStatus::Unlocked));
}

INSTANTIATE_TEST_SUITE_P(Alphabets, CourseEndToEnd, ::testing::Values("en", "es", "ru", "pt"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
