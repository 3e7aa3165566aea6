// The letter pick grid: its tiles, their locks and effects, and the key that unlocks a letter that
// has just opened.
#include <algorithm>

#include "content/alphabet.h"
#include "engine/sprite.h"
#include "learn/course_state.h"
#include "learn/rewards/learn_and_trace_bubble_effect.h"
#include "learn/rewards/learn_and_trace_key.h"
#include "menu/windows/exit_window_background.h"
#include "progress/protected_map.h"
#include "startup/game_controller.h"
#include "tests/menu/menu_fixture.h"
#include "tracing/pick_grid/letter_locks.h"
#include "tracing/pick_grid/obj_trace_lock.h"
#include "tracing/pick_grid/obj_trace_selector.h"
#include "tracing/pick_grid/room_trace_pick_letter.h"
#include "ui/buttons/games_help_tip.h"
#include "ui/buttons/main_menu_button.h"

namespace {

using progress::LetterStatus;
using menu_test::MenuGame;
using tracing::obj_trace_lock;
using tracing::obj_trace_selector;

// Numbers are 1-based and both ends count: 3, 3 sets one letter. Letters left out keep whatever
// status the progress starts with, and the tests below rely on that being locked. The result of
// letter() is used unchecked, so the range must stay inside the alphabet.
void setStatus(progress::GameProgress& p, const std::string& code, int from, int to, LetterStatus status) {
  for (int n = from; n <= to; ++n) p.letter(code, n)->status = status;
}

// The main menu's pick-grid button, as the start-up controller carries it out.
void openGrid(MenuGame& m) {
  // The step after the timer runs out is already the grid's first frame, and the frame counts
  // further down start from there. A failed ASSERT here ends just this helper; the calling test
  // goes on.
  startup::controller(m.game())->setTimer(startup::gameController::kToPickLetter, 1);
  m.step(2);
  ASSERT_EQ(m.scene(), "room_trace_pick_letter");
}

// The tests index this list by letter number minus one, so tiles(m)[1] is letter 2; the layout
// test checks that order through each tile's frame.
std::vector<obj_trace_selector*> tiles(MenuGame& m) { return m.game().all<obj_trace_selector>(); }

// A lock knows its tile by id and the tile holds no pointer back, so finding one means going
// through all the locks.
bool hasLock(MenuGame& m, const obj_trace_selector& tile) {
  bool found = false;
  m.game().each<obj_trace_lock>([&](obj_trace_lock& l) { found |= l.tile == tile.id(); });
  return found;
}

// Shrinking and growing have a timer each, so asking about one alone could miss a tile in the
// other half of its pulse.
bool pulses(const obj_trace_selector& t) {
  return t.timerRunning(obj_trace_selector::kShrinkTimer) || t.timerRunning(obj_trace_selector::kGrowTimer);
}

// Builds the game but leaves the grid closed, so a test can still change the session before
// openGrid. The lambdas capture by copy and so need none of these parameters later.
MenuGame grid(const std::string& language, std::function<void(progress::GameProgress&)> store, bool helpShown = true) {
  return MenuGame({.store =
                       [=](progress::GameProgress& p) {
                         p.set("language", language);
                         // The key ends in the language's own suffix, as in mainGameHelpEn.
                         // Without it the help window opens over the grid and holds back the key
                         // and the prompt.
                         if (helpShown) p.set("mainGameHelp" + content::Lang(language), true);
                         // Runs last, so a test can override the settings above. A nullptr
                         // argument gives an empty std::function, and calling that would throw.
                         if (store) store(p);
                       },
                   .session =
                       [=](core::Session& s) {
                         s.language = language;
                         // The language must be among the built-in records, as the result of find
                         // is used unchecked.
                         s.languageIndex = testing_support::builtInRecords().find(language)->frame;
                       }});
}

TEST(PickGridLayout, SevenColumnsInReadingOrderAndTheTilesAppearOneAfterAnother) {
  struct Case {
    const char* code;
    int tiles, rows, lastRow;
  };
  for (const auto& k : {Case{"en", 26, 4, 5}, Case{"ru", 33, 5, 5}, Case{"es", 27, 4, 6}, Case{"pt", 23, 4, 2}}) {
    SCOPED_TRACE(k.code);
    MenuGame m = grid(k.code, nullptr);
    openGrid(m);
    auto all = tiles(m);
    ASSERT_EQ(static_cast<int>(all.size()), k.tiles);
    for (int i = 0; i < k.tiles; ++i) {
      EXPECT_EQ(all[i]->frame(), i);
      // The seven columns run from x 100 to 924, about 137.3 apart. Tile 7 wraps to column 0 of
      // the second row, at y 205.
      EXPECT_DOUBLE_EQ(all[i]->x, 100 + (1024 - 200) / 6.0 * (i % 7));
      EXPECT_DOUBLE_EQ(all[i]->y, 110 + 95 * (i / 7));
    }
    EXPECT_DOUBLE_EQ(all.back()->y, 110 + 95 * (k.rows - 1));
    // For Russian, four full rows hold 28 of the 33 tiles, which leaves 5 for the last row at y
    // 490.
    EXPECT_EQ(k.tiles - (k.rows - 1) * 7, k.lastRow);
  }
}

TEST(PickGridLayout, ATileAppearsLargeAndSettlesToItsSizeInSixFrames) {
  // Completed letters do not pulse, so the scale measured below changes through the appearing
  // alone.
  MenuGame m = grid("en", [](progress::GameProgress& p) { setStatus(p, "en", 1, 26, LetterStatus::Completed); });
  openGrid(m);
  auto all = tiles(m);
  // openGrid stepped one frame in the grid: tile 1 (2 frames) is not there yet, tile 11 (16.5) neither.
  EXPECT_FALSE(all[0]->visible);
  m.step(1);
  EXPECT_TRUE(all[0]->visible);
  EXPECT_FALSE(all[1]->visible) << "the next one a frame and a half later";
  auto* tile = all[10];
  int frames = 0;
  while (!tile->visible && frames < 60) m.step(1), ++frames;
  // Tile 11 is due at 16.5 and so shows on frame 17: one frame in openGrid, one above and these
  // 15.
  EXPECT_EQ(frames, 15);
  // The frame that shows the tile has already taken the first of the six steps down, so five more
  // must bring it to exactly 1.
  EXPECT_DOUBLE_EQ(tile->xscale, obj_trace_selector::kAppearScale - tile->inc) << "settling from 1.3";
  m.step(5);
  EXPECT_DOUBLE_EQ(tile->xscale, 1);
  m.step(10);
  EXPECT_DOUBLE_EQ(tile->xscale, 1) << "no overshoot";
}

TEST(PickGridStates, LocksOnLockedLettersPulseAndBubblesOnOpenOnesNothingOnCompletedOnes) {
  // Letters 5 to 26 are left locked. In the loop below i is 0-based, so i >= 4 means letter 5
  // onwards, and 2 and 3 are the letters in progress and unlocked.
  MenuGame m = grid("en", [](progress::GameProgress& p) {
    setStatus(p, "en", 1, 2, LetterStatus::Completed);
    setStatus(p, "en", 3, 3, LetterStatus::InProgress);
    setStatus(p, "en", 4, 4, LetterStatus::Unlocked);
  });
  openGrid(m);
  auto all = tiles(m);
  for (int i = 0; i < 26; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(hasLock(m, *all[i]), i >= 4);
    EXPECT_EQ(all[i]->locked, i >= 4);
    EXPECT_EQ(pulses(*all[i]), i == 2 || i == 3);
  }
  EXPECT_EQ(m.playCount("snd_learn_and_trace_bubble_mass"), 1) << "one bubbling sound however many tiles bubble";
  m.step(40);
  EXPECT_GT(m.count<learn::learnAndTraceBubbleEffect>(), 0);
  EXPECT_EQ(m.playCount("en_choose_a_letter"), 1);
}

TEST(PickGridStates, RussianLettersTwentyEightToThirtyNeverShowALock) {
  MenuGame m = grid("ru", nullptr);
  openGrid(m);
  auto all = tiles(m);
  ASSERT_EQ(all.size(), 33u);
  // Indexes 27 to 29 are letters 28 to 30. Letter 1 is left out of the loop, since this test is
  // about locked letters.
  for (int i = 1; i < 33; ++i) EXPECT_EQ(hasLock(m, *all[i]), i < 27 || i > 29) << i + 1;
  EXPECT_EQ(tracing::lockFrame(30), 30) << "the lock set has a frame per letter, as the tiles";
}

TEST(PickGridStates, WithTheLetterLockOffNothingIsLockedAndNoLetterChanges) {
  MenuGame m = grid("en", [](progress::GameProgress& p) { setStatus(p, "en", 2, 2, LetterStatus::JustUnlocked); });
  // Must come before openGrid, because the locks and the key are already there when the grid's
  // first frame is done.
  core::session(m.game()).lck = false;
  openGrid(m);
  m.step(30);
  EXPECT_EQ(m.count<obj_trace_lock>(), 0);
  EXPECT_EQ(m.count<learn::learnAndTraceKey>(), 0);
  EXPECT_EQ(m.count<learn::learnAndTraceBubbleEffect>(), 0);
  for (auto* t : tiles(m)) EXPECT_FALSE(pulses(*t));
  EXPECT_EQ(m.progress().letter("en", 2)->status, LetterStatus::JustUnlocked);
}

TEST(PickGridUnlock, TheKeyFliesToTheNewLettersLockWhichShakesBubblesAndVanishes) {
  MenuGame m = grid("en", [](progress::GameProgress& p) {
    setStatus(p, "en", 1, 1, LetterStatus::Completed);
    setStatus(p, "en", 2, 2, LetterStatus::JustUnlocked);
  });
  openGrid(m);
  auto* b = tiles(m)[1];
  // The status changes as the grid opens, while the lock stays until the key has come. Progress
  // therefore does not depend on the flight being seen to its end.
  EXPECT_EQ(m.progress().letter("en", 2)->status, LetterStatus::Unlocked);
  ASSERT_TRUE(hasLock(m, *b));
  ASSERT_EQ(m.count<learn::learnAndTraceKey>(), 1);
  EXPECT_TRUE(pulses(*b)) << "an open letter bubbles and pulses under its lock";
  auto* lock = m.first<obj_trace_lock>();
  // The first lock is just a starting value; hasLock above has shown that one belongs to this
  // tile, so the loop ends on it.
  for (auto* l : m.game().all<obj_trace_lock>())
    if (l->tile == b->id()) lock = l;
  int frames = 0;
  while (m.count<learn::learnAndTraceKey>() > 0 && frames < 600) m.step(1), ++frames;
  ASSERT_LT(frames, 600) << "the key arrives";
  // The lock still exists while this timer runs, so the pointer is valid here. After the 40 frames
  // below it is gone, and the checks go through hasLock and the tile instead.
  EXPECT_TRUE(lock->timerRunning(obj_trace_lock::kVanishTimer));
  EXPECT_TRUE(core::session(m.game()).isInterfaceLocked);
  m.step(40);
  EXPECT_FALSE(hasLock(m, *b));
  EXPECT_FALSE(b->locked);
  EXPECT_FALSE(core::session(m.game()).isInterfaceLocked);
  EXPECT_GE(m.playCount("snd_learn_and_trace_candy_arrive"), 1);
}

TEST(PickGridUnlock, TheLetterStaysOpenWhenTheGridIsLeftBeforeTheKeyArrives) {
  MenuGame m = grid("en", [](progress::GameProgress& p) { setStatus(p, "en", 3, 3, LetterStatus::JustUnlocked); });
  openGrid(m);
  auto* back = m.first<ui::mainMenuButton>();
  m.tap(back->x, back->y);
  m.step(60);
  ASSERT_EQ(m.scene(), "newMainMenu");
  // Loads the progress again, so that the check does not rest on the value the grid set in memory.
  progress::loadProgressSettings(m.game(), "en");
  EXPECT_EQ(m.progress().letter("en", 3)->status, LetterStatus::Unlocked);
}

TEST(PickGridUnlock, TheFirstTimeTheHelpComesFirstAndClosingItBringsTheKey) {
  MenuGame m = grid(
      "en", [](progress::GameProgress& p) { setStatus(p, "en", 2, 2, LetterStatus::JustUnlocked); }, false);
  openGrid(m);
  m.step(5);
  EXPECT_EQ(m.count<learn::learnAndTraceKey>(), 0);
  ASSERT_EQ(m.count<menu::exitWindowBackground>(), 1);
  // Below the last row, which stands at y 395, so the tap can close the help without landing on a
  // tile.
  m.tap(100, 500);
  m.step(10);
  EXPECT_EQ(m.count<learn::learnAndTraceKey>(), 1);
  EXPECT_TRUE(m.progress().getBool("mainGameHelpEn"));
  EXPECT_EQ(m.playCount("en_choose_a_letter"), 1) << "the prompt comes with the key, not before";
}

// A tap on a tile: an open letter starts its course, as the carousel's centre card does.
struct TapCase {
  const char* name;
  const char* language;
  bool lck;
  LetterStatus status;  // of letter 2, the tile tapped
  const char* opens;    // the scene it leads to, or "" for none
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class PickGridTap : public testing::TestWithParam<TapCase> {};

TEST_P(PickGridTap, AnOpenTileStartsItsCourseALockedOneRattlesItsLock) {
  const TapCase c = GetParam();
  // The lambda refers to c, which is declared before m and so outlives it.
  MenuGame m = grid(c.language, [&](progress::GameProgress& p) {
    setStatus(p, c.language, 1, 1, LetterStatus::Completed);
    setStatus(p, c.language, 2, 2, c.status);
    setStatus(p, c.language, 3, 3, LetterStatus::Locked);
  });
  m.session().lck = c.lck;
  openGrid(m);
  m.step(60);  // every tile has appeared and the prompt is said
  // Drops the sounds of the opening, so the rattle count below belongs to the tap alone.
  m.clearPlays();
  auto* b = tiles(m)[1];
  obj_trace_lock* lock = nullptr;
  m.game().each<obj_trace_lock>([&](obj_trace_lock& l) {
    if (l.tile == b->id()) lock = &l;
  });
  m.tap(b->x, b->y);
  if (*c.opens) {
    m.step(40);
    EXPECT_EQ(m.scene(), c.opens);
    EXPECT_EQ(m.session().currentLetter, 2);
    // The stored number is 0-based while currentLetter is 1-based: letter 2 is kept as 1.
    EXPECT_EQ(m.progress().getInt(std::string(c.language) + "_last_letter"), 1)
        << "the carousel shows it on the way back";
    // Decodes the file itself, which shows that the choice was written out and not just set in
    // memory.
    const auto stored = progress::decodeProtectedMap(*m.t().storage().read(progress::kConfigFileName));
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::get<int>(stored->at(std::string(c.language) + "_last_letter")), 1) << "saved with the choice";
    return;
  }
  // Checked after the branch above because an open tile has no lock to find.
  ASSERT_TRUE(lock);
  std::vector<double> xs;
  // Takes the position after each frame, since a start and end reading would miss the movement.
  // The rattle must also be over within these 14 frames for the rest check to hold.
  for (int f = 0; f < 14; ++f) m.step(1), xs.push_back(lock->x);
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 4)
      << "the lock rattles where the child can see it";
  EXPECT_DOUBLE_EQ(lock->x, lock->xstart) << "and comes to rest where it was";
  EXPECT_EQ(m.playCount("snd_lock_rattle"), 1);
  // As long as an open tile is given to change scene, so a late start of the course would show up
  // here.
  m.step(40);
  EXPECT_EQ(m.scene(), "room_trace_pick_letter");
  EXPECT_TRUE(b->locked);
  EXPECT_EQ(m.progress().letter(c.language, 2)->status, LetterStatus::Locked);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, PickGridTap,
    testing::Values(TapCase{"OpenB_en", "en", true, LetterStatus::Unlocked, "learnAndTraceFirstStage"},
                    TapCase{"OpenB_ru", "ru", true, LetterStatus::InProgress, "learnAndTraceFirstStage"},
                    TapCase{"LockedB_es", "es", true, LetterStatus::Locked, ""},
                    TapCase{"LockedB_pt", "pt", true, LetterStatus::Locked, ""},
                    TapCase{"LockOff_LockedBOpens_en", "en", false, LetterStatus::Locked, "learnAndTraceFirstStage"}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// A plain TEST may share the name PickGridTap, because the parameterised suite is registered under
// the prefix Tiles/.
TEST(PickGridTap, TilesWaitWhileTheHelpIsUpAndOneChoiceIsAllThatCounts) {
  MenuGame m = grid(
      "en", [](progress::GameProgress& p) { setStatus(p, "en", 1, 3, LetterStatus::Unlocked); }, false);
  openGrid(m);
  m.step(60);
  auto all = tiles(m);
  ASSERT_EQ(m.count<menu::exitWindowBackground>(), 1);
  m.tap(all[1]->x, all[1]->y);  // the tap closes the help, it chooses nothing
  m.step(40);
  EXPECT_EQ(m.scene(), "room_trace_pick_letter");
  m.step(60);
  // Letter 3 is tapped first and letter 2 two frames later; ending on 3 shows that the later tap
  // did not replace the choice.
  m.tap(all[2]->x, all[2]->y);
  m.step(2);
  m.tap(all[1]->x, all[1]->y);  // a second finger while C is on its way
  m.step(40);
  EXPECT_EQ(m.session().currentLetter, 3);
}

TEST(PickGridHelp, TheFirstTimeTheGridShowsItsOwnTipInTheChildsLanguage) {
  const std::pair<const char*, int> cases[] = {{"en", 0}, {"es", 1}, {"ru", 2}, {"pt", 3}};
  for (const auto& [language, frame] : cases) {
    SCOPED_TRACE(language);
    MenuGame m = grid(language, nullptr, false);
    openGrid(m);
    m.step(2);
    const auto* tip = m.first<ui::GamesHelpTip>();
    ASSERT_TRUE(tip);
    ASSERT_TRUE(tip->sprite);
    // All four languages share one sprite, and the frame alone picks the words, so the name is the
    // same in every case.
    EXPECT_EQ(tip->sprite->name, "spr_games_help_tip_room_trace_pick_letter");
    EXPECT_EQ(tip->sprite->frameCount(), 4);
    EXPECT_EQ(static_cast<int>(tip->imageIndex), frame) << "Portuguese has words of its own";
  }
}

}  // namespace
