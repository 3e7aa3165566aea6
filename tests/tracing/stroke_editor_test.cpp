// The stroke editor driven with a scripted mouse and modifier keys: loading a letter as dots,
// adding, moving and deleting, the straight Shift run, saving and what a save refuses, scrolling
// the letter buttons, and the way back to tracing along the new lines.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "games/guess/guess_game_letter.h"
#include "tests/tracing/trace_fixture.h"
#include "tracing/board/obj_dot.h"
#include "tracing/board/obj_fig_selector.h"
#include "tracing/board/obj_lines.h"
#include "tracing/strokes/obj_btn_mode.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/stroke_file.h"
#include "tracing/strokes/stroke_geometry.h"
#include "tracing/strokes/stroke_geometry.h"

namespace {

using namespace trace_testing;
using Mod = platform::headless::ScriptEvent::Modifier;
using tracing::obj_dot;
using tracing::obj_lines;

// A: a straight line (-100,0) -> (100,0), then a corner (0,-100) -> (0,0) -> (100,0). B: one dot-line.
constexpr const char* kStrokes =
    "[figure0]\n"
    "line0_point0_x=-100\nline0_point0_y=0\nline0_point1_x=100\nline0_point1_y=0\n"
    "line1_point0_x=0\nline1_point0_y=-100\nline1_point1_x=0\nline1_point1_y=0\n"
    "line1_point2_x=100\nline1_point2_y=0\n\n"
    "[figure1]\nline0_point0_x=0\nline0_point0_y=0\nline0_point1_x=0\nline0_point1_y=3\n\n";

// Stored points are relative to this centre: (-100, 0) in the file shows as a dot at (200, 288).
constexpr double kCx = 300, kCy = 288;  // the editor's letter centre

// Returns the whole text for comparing files before and after a save. A file that cannot be opened
// gives an empty string.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Editor {
  CourseGame c;
  std::filesystem::path file;
  // chooseLetter picks the letter as another scene would; without it the session is told `letter`.
  explicit Editor(const std::string& strokes = kStrokes, int letter = 0,
                  const std::function<void(CourseGame&)>& chooseLetter = nullptr) {
    useStrokes(c, "enlines1.ini", strokes);
    file = std::filesystem::path(c->service<core::AppConfig>().contentDir) / "strokes" / "enlines1.ini";
    c.session().uppercase = true;
    if (chooseLetter) chooseLetter(c);
    else c.session().currentLetter = letter + 1;
    c->startScene("room_edit_traces");
    c.step();
  }
  obj_lines& panel() { return *c->first<obj_lines>(); }
  std::size_t dots() { return c->all<obj_dot>().size(); }
  void click(double x, double y, std::optional<Mod> mod = std::nullopt) {
    if (mod) c.test().hold(*mod);
    c.step();
    c.tap(x, y);
    c.step(2);
    if (mod) c.test().hold(*mod, false);
    c.step();
  }
  tracing::StrokeFile stored() { return *tracing::StrokeFile::read(file.string()); }
};

TEST(StrokeEditor, ShowsTheLetterAsNumberedDotsWithTheLastLineCurrent) {
  Editor e;
  auto& p = e.panel();
  ASSERT_EQ(p.lines.size(), 2u);
  EXPECT_EQ(p.current_line, 1);
  EXPECT_EQ(e.dots(), 5u);
  EXPECT_EQ(p.lines[0][0]->x, kCx - 100);
  EXPECT_EQ(p.lines[0][0]->y, kCy);
  EXPECT_EQ(p.lines[1][0]->imageIndex, obj_dot::kFirst);
  EXPECT_EQ(p.lines[1][1]->imageIndex, obj_dot::kOther);
  EXPECT_EQ(p.lines[1][2]->imageIndex, obj_dot::kLast);
  EXPECT_EQ(p.lines[0][0]->imageIndex, obj_dot::kOther);
  EXPECT_EQ(p.lines[1][2]->line, 1);
  EXPECT_EQ(e.c->count<tracing::obj_fig_selector>(), 26);
}

// The letter the guess game last showed is the session's one letter: the editor opens on it (the
// 0-based letter once stayed behind when another scene set only the 1-based one).
TEST(StrokeEditor, OpensOnTheLetterAnotherSceneLastChose) {
  Editor e(kStrokes, 0, [](CourseGame& c) {
    c->create<games::guessGameActiveLetter>(0, 0)->takeLetter(2);  // upper-case B
  });
  EXPECT_EQ(e.c.session().currentLetter, 2);
  EXPECT_EQ(e.dots(), 2u) << "B's dots";
  EXPECT_EQ(e.panel().lines.size(), 1u);
}

TEST(StrokeEditor, APressOnADotDragsItAndAddsNone) {
  Editor e;
  obj_dot* dot = e.panel().lines[0][0];
  e.c.down(kCx - 98, kCy + 1);  // 2 units beside its centre: the grab keeps that offset
  e.c.step();
  // Five moves of (4, 6), one per frame, shift the finger by (20, 30) in all, so the dot goes from
  // (200, 288) to (220, 318).
  for (int k = 1; k <= 5; ++k) e.c.test().move(0, float(kCx - 98 + 4 * k), float(kCy + 1 + 6 * k)), e.c.step();
  e.c.up(kCx - 78, kCy + 31);
  e.c.step(2);
  EXPECT_EQ(e.dots(), 5u);
  EXPECT_DOUBLE_EQ(dot->x, kCx - 80);
  EXPECT_DOUBLE_EQ(dot->y, kCy + 30);
  EXPECT_EQ(e.panel().current_line, 0) << "its line became current";
  EXPECT_EQ(dot->imageIndex, obj_dot::kFirst);
  EXPECT_FALSE(tracing::editorState(e.c.game()).busy);
}

TEST(StrokeEditor, OfTwoDotsOnOnePlaceTheOneDrawnOnTopIsPressed) {
  Editor e;
  e.c.down(kCx + 100, kCy);  // the end of line 0 and of line 1
  e.c.step();
  e.c.up(kCx + 100, kCy);
  e.c.step(2);
  EXPECT_EQ(e.panel().current_line, 1);
  EXPECT_EQ(e.dots(), 5u);
}

TEST(StrokeEditor, ClicksAddDotsCtrlStartsALineAfterTheLastOutsideTheBoxNothing) {
  Editor e;
  e.click(kCx + 50, kCy + 100);
  ASSERT_EQ(e.panel().lines[1].size(), 4u) << "added to the current line";
  // The spot already has a dot, so this press selects and adds nothing. It moves the current line
  // away from the last one, which gives the Ctrl click below something to tell apart.
  e.click(kCx - 100, kCy);  // line 0's first dot becomes current by a press
  EXPECT_EQ(e.panel().current_line, 0);
  e.click(kCx, kCy + 150, Mod::Ctrl);
  ASSERT_EQ(e.panel().lines.size(), 3u);
  EXPECT_EQ(e.panel().current_line, 2) << "a new line goes after the last, not after the current one";
  EXPECT_EQ(e.panel().lines[2][0]->imageIndex, obj_dot::kLast) << "a one-dot line shows as its last";
  const std::size_t before = e.dots();
  e.click(700, 300);  // beside the letter's box
  e.click(kCx, 20);   // above it
  EXPECT_EQ(e.dots(), before);
}

TEST(StrokeEditor, AShiftRunAddsDotsAtMostThirtyApartEndingOnThePress) {
  Editor e;
  // From line 1's last dot (400, 288) straight down by 95.
  e.click(kCx + 100, kCy + 95, Mod::Shift);
  const auto& l = e.panel().lines[1];
  // 95 units in three steps would be 31.7 each, over the limit of 30, so it takes four steps of
  // 23.75.
  ASSERT_EQ(l.size(), 3u + 4u);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(l[2 + k]->y, kCy + 23.75 * k, 1e-9);
  e.click(kCx + 100, kCy + 95, Mod::Shift);  // on the last dot itself: it is pressed, nothing is added
  EXPECT_EQ(e.panel().lines[1].size(), 7u);
}

TEST(StrokeEditor, AltOnADotDeletesItsLineSavesAndRenumbers) {
  Editor e;
  e.click(kCx - 100, kCy, Mod::Alt);
  ASSERT_EQ(e.panel().lines.size(), 1u);
  EXPECT_EQ(e.panel().lines[0][0]->line, 0) << "the former line 1";
  // No save was clicked: the deletion itself wrote the file. The line left is the corner with its
  // three points, now numbered 0.
  const auto lines = e.stored().figure(0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(e.stored().figure(1).size(), 1u) << "other letters stay";
  // Deleting the only line leaves nothing; the next press starts a new line.
  Editor only(kStrokes, 1);
  only.click(kCx, kCy, Mod::Alt);
  EXPECT_EQ(only.dots(), 0u);
  EXPECT_TRUE(only.stored().figure(1).empty());
  // With no line left to add to, a plain press starts one, without Ctrl.
  only.click(kCx + 10, kCy + 10);
  ASSERT_EQ(only.panel().lines.size(), 1u);
  EXPECT_EQ(only.panel().current_line, 0);
}

TEST(StrokeEditor, SavingUnchangedRewritesTheSameFile) {
  const std::string real = readFile(std::string(ABC_SOURCE_DIR) + "/assets/strokes/enlines1.ini");
  Editor e(real, 6);  // G, a letter of many points
  e.click(tracing::obj_lines::kX + 40, tracing::obj_lines::kY + 20);
  // The whole text is compared, so the order of the keys, the way numbers are written and the
  // figures of the other letters must all come through a save unchanged.
  EXPECT_EQ(readFile(e.file), real);
}

TEST(StrokeEditor, ChoosingAnotherLetterSavesTheShownOneFirst) {
  Editor e;
  e.click(kCx + 50, kCy + 100);
  auto* b = e.c->all<tracing::obj_fig_selector>()[1];
  e.click(b->x, b->y);
  EXPECT_EQ(e.stored().figure(0)[1].size(), 4u);
  EXPECT_EQ(e.c.session().current_letter(), 1);
  EXPECT_EQ(e.c.session().currentLetter, 2);
  EXPECT_EQ(e.dots(), 2u) << "B's dots";
}

TEST(StrokeEditor, AReadOnlyFileIsKeptWholeAndTheEditorSaysSo) {
  Editor e;
  const std::string before = readFile(e.file);
  std::filesystem::permissions(e.file, std::filesystem::perms::owner_read);
  e.click(kCx + 50, kCy + 100);
  // A save that fails is reported by the return value and by the editor's message, and must leave
  // the old text in place.
  EXPECT_FALSE(e.panel().save_lines());
  std::filesystem::permissions(e.file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(readFile(e.file), before);
  EXPECT_NE(tracing::editorState(e.c.game()).message.find("Could not save enlines1.ini"), std::string::npos);
}

TEST(StrokeEditor, JunkInTheFileIsSkippedAndNamed) {
  // The second [figure0] heading does not wipe the first: all five dots stay, and only the value
  // that is no number is counted as skipped.
  Editor e(std::string(kStrokes) + "[figure0]\nline5_point0_x=oops\n");
  EXPECT_EQ(e.dots(), 5u);
  EXPECT_NE(tracing::editorState(e.c.game()).message.find("skipped 1 bad keys"), std::string::npos);
}

TEST(StrokeEditor, TheWheelScrollsTheLetterButtons) {
  Editor e;
  auto* b = e.c->all<tracing::obj_fig_selector>()[3];
  e.c.test().wheel(-2);
  e.c.step(2);
  // Each notch moves the buttons by 25: the fourth one goes from 225 to 175 on two notches down,
  // then back to 200 on one up.
  EXPECT_DOUBLE_EQ(b->x, 45 + 60 * 3 - 50);
  e.c.test().wheel(1);
  e.c.step(2);
  EXPECT_DOUBLE_EQ(b->x, 45 + 60 * 3 - 25);
}

// A letter redrawn in the editor and saved is traced along its new lines, as its new picture shows.
TEST(StrokeEditor, ALetterRedrawnIsTracedAlongItsNewLines) {
  Editor e;
  e.click(kCx - 100, kCy, Mod::Alt);
  e.click(kCx, kCy - 100, Mod::Alt);
  ASSERT_EQ(e.dots(), 0u);
  e.click(kCx - 50, kCy - 120);
  e.click(kCx - 50, kCy + 120, Mod::Shift);
  e.click(tracing::obj_lines::kX + 40, tracing::obj_lines::kY + 20);  // save
  auto* trace = e.c->first<tracing::obj_btn_draw_mode>();
  e.click(trace->x, trace->y);
  ASSERT_GE(e.c.stepUntil([&] { return e.c->sceneName() == "room_trace_letter"; }, 60), 0);
  e.c.step();
  auto* line = waitingLine(e.c);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->points.size(), 1u + 8u);
  EXPECT_DOUBLE_EQ(line->points.front().x, tracing::bm_get_shift(0, 1024) - 50);
  EXPECT_DOUBLE_EQ(line->points.back().y, tracing::copyCentreY(576) + 120);
  Tracer finger(e.c);
  EXPECT_GE(finger.untilNextButton(), 0);
}

}  // namespace

namespace {

// The two mode buttons: each shows its own frame; edit opens the editor afresh, so a dot not saved
// is gone, and draw leaves for tracing.
TEST(StrokeEditor, EachModeButtonShowsItsFrameAndGoesToItsScene) {
  struct Case {
    const char* name;
    std::function<tracing::obj_btn_mode*(CourseGame&)> find;
    int frame;
    std::function<bool(Editor&)> arrived;
  };
  const Case cases[] = {
      {"edit", [](CourseGame& c) { return c->first<tracing::obj_btn_edit_mode>(); }, 0,
       [](Editor& e) { return e.c->sceneName() == "room_edit_traces" && e.dots() == 5u; }},
      {"draw", [](CourseGame& c) { return c->first<tracing::obj_btn_draw_mode>(); }, 1,
       [](Editor& e) { return e.c->sceneName() == "room_trace_letter"; }},
  };
  for (const auto& k : cases) {
    Editor e;
    e.click(kCx - 50, kCy - 120);
    ASSERT_EQ(e.dots(), 6u) << k.name;
    auto* button = k.find(e.c);
    ASSERT_NE(button, nullptr) << k.name;
    EXPECT_EQ(static_cast<int>(button->imageIndex), k.frame) << k.name;
    e.click(button->x, button->y);
    EXPECT_GE(e.c.stepUntil([&] { return k.arrived(e); }, 60), 0) << k.name;
  }
}

}  // namespace
