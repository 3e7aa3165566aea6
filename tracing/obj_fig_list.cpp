/*
 * Runs the tracing stage and also shows the letter in the stroke editor's scene. onCreate finds
 * the pictures and the scale, then builds the editor or starts the first copy. trace_start_over()
 * moves on to the next copy and asks startLine() for its first usable line; when there is none, a
 * timer starts the copy after it or finishStage() sets the timer for the next button. Leaving the
 * scene pays out the medals still on their way.
 */
#include "tracing/obj_fig_list.h"

#include "core/app_config.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_events.h"
#include "core/progress_store.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_flying_medal.h"
#include "learn/learn_and_trace_next_button.h"
#include "progress/medal_row.h"
#include "progress/medals.h"
#include "tracing/obj_active_line.h"
#include "tracing/obj_let_bg.h"
#include "tracing/stroke_editor.h"
#include "tracing/stroke_geometry.h"
#include "tracing/trace_art.h"

namespace tracing {

namespace {
constexpr const char* kStage = "draw_letter";
constexpr int kCopies = 3;
constexpr int kCandies = 3;
constexpr int kNextButtonStart = 30;
}  // namespace

obj_fig_list* figList(engine::Game& game) { return game.first<obj_fig_list>(); }

void finishStage(engine::Game& game, engine::Entity& owner, int timer) {
  // Medals only for what was traced: a letter whose copies had no usable line earns none.
  const obj_fig_list* list = figList(game);
  // Without a traced copy there are no candies to wait for, so the timer runs for a single frame.
  if (list && list->copies_traced == 0) return owner.setTimer(timer, 1);
  progress::fly_candy(game, kCandies);
  owner.setTimer(timer, game.frames(obj_active_line::kNextButtonSeconds));
}

void showNextButton(engine::Game& game) {
  auto* button = game.create<learn::learnAndTraceNextButton>(0, 0, obj_active_line::kNewDepth - 3);
  button->setTimer(learn::learnAndTraceNextButton::kStartTimer, kNextButtonStart);
}

bool obj_fig_list::editor() const { return game().sceneName() == kEditorScene; }

void obj_fig_list::repaintLetters() {
  auto& g = game();
  const auto& s = core::session(g);
  // Both pictures are removed before they are looked up again, and both pointers must be set anew,
  // because the old ones belong to the removed sprites.
  for (bool background : {false, true}) g.sprites().remove(letterSpriteName(s.uppercase, background, s.language), g.renderer());
  let_spr = g.sprites().find(letterSpriteName(s.uppercase, false, s.language));
  let_spr_bg = g.sprites().find(letterSpriteName(s.uppercase, true, s.language));
}

void obj_fig_list::onCreate() {
  auto& g = game();
  const auto& s = core::session(g);
  g.audio().stopAll();
  current_fig = -1;
  let_spr = g.sprites().find(letterSpriteName(s.uppercase, false, s.language));
  let_spr_bg = g.sprites().find(letterSpriteName(s.uppercase, true, s.language));
  xs = ys = letterScale(s.language, s.current_letter);
  shift_y = g.sceneHeight() / 2.0;
  // The editor shares the pictures, scale and shift set above, but gets no groove object and
  // starts no copy.
  if (editor()) return createEditor();
  g.create<obj_let_bg>(0, 0, obj_let_bg::kDepth);
  trace_start_over();
}

void obj_fig_list::trace_start_over() {
  // current_fig starts at -1, so the first call makes it copy 0.
  ++current_fig;
  current_line = 0;
  if (obj_active_line* line = startLine(0)) return holdPress(*line);
  // A copy without a usable line is skipped; a letter without any goes straight to the next button.
  if (current_fig == 0) current_fig = kCopies - 1;
  // When copy 0 has no usable line, current_fig is already 2 here and the stage finishes at once.
  // When copy 1 has none, copy 2 is tried 30 frames later.
  if (current_fig < kCopies - 1)
    setTimer(kNextCopyTimer, kNextCopyFrames);
  else
    finishStage(game(), *this, kNextButtonTimer);
}

void obj_fig_list::copyDone() {
  ++copies_traced;
  // holdPress() measures presses against this frame.
  copy_done_frame = game().frame();
}

void obj_fig_list::holdPress(obj_active_line& line) {
  if (current_fig == 0) return;  // a finger down before the stage began waits for a new press
  // A press that landed since the last copy was done counts for this one, without lifting.
  game().each<obj_active_line>([&](obj_active_line& other) {
    // Only a press still held and no older than the end of the last copy is taken over. With the
    // copy done at frame 500, a press from 500 or 510 counts, while one from 499 does not.
    if (&other == &line || !other.md || other.press_frame < copy_done_frame) return;
    line.md = true;
    // The touch's device, place and start frame go over together with md, so that the new line
    // holds the same press as the old one.
    line.mt_globalDevId = other.mt_globalDevId;
    line.mt_mouse_x = other.mt_mouse_x, line.mt_mouse_y = other.mt_mouse_y;
    line.press_frame = other.press_frame;
  });
}

obj_active_line* obj_fig_list::startLine(int from) {
  auto& g = game();
  const int figure = core::session(g).current_letter;
  const std::string path = currentStrokeFile(g);
  const auto file = StrokeFile::read(path);
  if (!file) {
    if (current_fig == 0) g.log().line("trace: no stroke file " + path);
    return nullptr;
  }
  // Limits the note on refused keys and the one on a letter without usable lines to the first
  // search of copy 0; later copies would only repeat them.
  const bool firstLook = from == 0 && current_fig == 0;
  if (firstLook && !file->skipped().empty())
    g.log().line("trace: " + path + ": refused " + std::to_string(file->skipped().size()) +
                 " keys that are no point inside the letter");
  std::string skipped;
  for (int n = from; n < kMaxLines && file->hasPoint(figure, n, 0); ++n) {
    auto* line = g.create<obj_active_line>(0, 0, obj_active_line::kDepth);
    line->numb = n;
    line->my_fig = current_fig;
    line->load_active_line(*file, figure);
    // The points can be counted only after loading them into a line object, so one that proves too
    // short is destroyed again and the next number is tried.
    if (line->points.size() >= 2) {
      if (current_fig == 0 && !skipped.empty())
        g.log().line("trace: figure " + std::to_string(figure) + " lines" + skipped + " have fewer than two points; skipped");
      current_line = n;
      return line;
    }
    skipped += " " + std::to_string(n);
    line->destroy();
  }
  if (firstLook) g.log().line("trace: figure " + std::to_string(figure) + " has no usable lines; no medals");
  return nullptr;
}

int obj_fig_list::medalsInTheAir() {
  int owed = 0;
  // A medal whose chain timer still runs with cnt at 2 adds 3; once that timer is no longer
  // running it adds 1.
  game().each<learn::learnAndTraceFlyingMedal_2>([&](learn::learnAndTraceFlyingMedal_2& m) {
    // One that has not yet started the next of its chain owes those too.
    owed += 1 + (m.timerRunning(learn::learnAndTraceFlyingMedal_2::kChainTimer) ? m.cnt : 0);
  });
  return owed;
}

void obj_fig_list::onStep() {
  auto& g = game();
  // The key works only when the configuration turns the editor on, and does nothing within the
  // editor itself.
  if (g.input().keyPressed(platform::Key::F5) && g.service<core::AppConfig>().strokeEditor && !editor())
    g.gotoScene(kEditorScene);
}

void obj_fig_list::onTimer(int index) {
  if (index == kNextCopyTimer) trace_start_over();
  if (index == kNextButtonTimer) showNextButton(game());
}

void obj_fig_list::onSceneStart() { learn::sendCourseEvent(game(), kStage, "enter"); }

void obj_fig_list::onSceneEnd() {
  auto& g = game();
  // Candies still flying were earned: they land in the record even when the child leaves.
  if (const int owed = medalsInTheAir(); owed > 0) {
    const auto& s = core::session(g);
    // One call for each medal owed, then a single save for all of them.
    for (int k = 0; k < owed; ++k) progress::addMedal(g, s.language, s.currentLetter);
    core::saveSettings(g);
  }
  if (learn::router(g).canSendFail) learn::sendCourseEvent(g, kStage, "exit", "fail");
}

// Grooves and outlines both come through here, so they share centres, frame and scale and lie
// exactly over each other.
void obj_fig_list::drawCopies(const engine::Sprite* sprite) const {
  if (!sprite) return;
  auto& g = game();
  const int frame = core::session(g).current_letter;
  for (int k = 0; k < kCopies; ++k)
    g.draw().sprite(sprite, frame, bm_get_shift(k, g.sceneWidth()), copyCentreY(g.sceneHeight()), xs, ys);
}

void obj_fig_list::onDraw() {
  if (!editor()) return drawCopies(let_spr);
  const int frame = core::session(game()).current_letter;
  // The groove goes first so that the outline lies on top. A negative frame means that no letter
  // is chosen, and nothing is drawn.
  for (const engine::Sprite* s : {let_spr_bg, let_spr})
    if (s && frame >= 0) game().draw().sprite(s, frame, shift_x, shift_y, xs, ys);
}

}  // namespace tracing
