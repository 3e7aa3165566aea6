#include "tracing/board/obj_fig_list.h"

#include <algorithm>

#include "core/app_config.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_events.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/rewards/medal_row.h"
#include "progress/medals.h"
#include "progress/progress_store.h"
#include "progress/tracing_help.h"
#include "tracing/board/obj_active_line.h"
#include "tracing/board/obj_let_bg.h"
#include "tracing/board/obj_trace_demo.h"
#include "tracing/strokes/stroke_editor.h"
#include "tracing/strokes/stroke_geometry.h"
#include "tracing/strokes/trace_art.h"

namespace tracing {

namespace {
constexpr const char* kStage = "draw_letter";
constexpr double kIdleSeconds = 8;  // without progress, the hand shows the way again
constexpr int kRepeats = 3;         // so often in a row at most: a device left alone comes to rest

// The lines a child can trace: at least two distinct points.
int usableLines(const StrokeFile& file, int figure) {
  int n = 0;
  for (int i = 0; i < kMaxLines && file.hasPoint(figure, i, 0); ++i) {
    const Line l = file.line(figure, i);
    n += std::adjacent_find(l.begin(), l.end(), [](Point a, Point b) { return a.x != b.x || a.y != b.y; }) != l.end();
  }
  return n;
}
constexpr int kCopies = 3;
constexpr int kCandies = 3;
constexpr int kNextButtonStart = 30;
}  // namespace

obj_fig_list* figList(engine::Game& game) { return game.first<obj_fig_list>(); }

void finishStage(engine::Game& game, engine::Entity& owner, int timer) {
  // Medals only for what was traced: a letter whose copies had no usable line earns none.
  const obj_fig_list* list = figList(game);
  if (list && list->copies_traced == 0) return owner.setTimer(timer, 1);
  learn::fly_candy(game, kCandies);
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
  xs = ys = letterScale(game(), s.language, s.current_letter());
  shift_y = g.sceneHeight() / 2.0;
  if (editor()) return createEditor();
  g.create<obj_let_bg>(0, 0, obj_let_bg::kDepth);
  trace_start_over();
}

void obj_fig_list::trace_start_over() {
  ++current_fig;
  current_line = 0;
  copy_lines = 0;
  if (obj_active_line* line = startLine(0)) {
    // Before the first copy the hand shows how the letter is written.
    if (current_fig == 0 && progress::tracingHelpOn(game())) obj_trace_demo::show(game(), 0, 0, 1);
    return holdPress(*line);
  }
  // A copy without a usable line is skipped; a letter without any goes straight to the next button.
  if (current_fig == 0) current_fig = kCopies - 1;
  if (current_fig < kCopies - 1)
    setTimer(kNextCopyTimer, kNextCopyFrames);
  else
    finishStage(game(), *this, kNextButtonTimer);
}

void obj_fig_list::copyDone() {
  ++copies_traced;
  copy_done_frame = game().frame();
}

void obj_fig_list::holdPress(obj_active_line& line) {
  if (current_fig == 0) return;  // a finger down before the stage began waits for a new press
  // A press that landed since the last copy was done counts for this one, without lifting.
  game().each<obj_active_line>([&](obj_active_line& other) {
    if (&other == &line || !other.md || other.press_frame < copy_done_frame) return;
    line.md = true;
    line.mt_globalDevId = other.mt_globalDevId;
    line.mt_mouse_x = other.mt_mouse_x, line.mt_mouse_y = other.mt_mouse_y;
    line.press_frame = other.press_frame;
  });
}

obj_active_line* obj_fig_list::startLine(int from) {
  auto& g = game();
  const int figure = core::session(g).current_letter();
  const std::string path = currentStrokeFile(g);
  const auto file = StrokeFile::read(path);
  if (!file) {
    if (current_fig == 0) g.log().line("trace: no stroke file " + path);
    return nullptr;
  }
  const bool firstLook = from == 0 && current_fig == 0;
  if (firstLook && !file->skipped().empty())
    g.log().line("trace: " + path + ": refused " + std::to_string(file->skipped().size()) +
                 " keys that are no point inside the letter");
  if (firstLook) usable_lines = usableLines(*file, figure);
  std::string skipped;
  for (int n = from; n < kMaxLines && file->hasPoint(figure, n, 0); ++n) {
    auto* line = g.create<obj_active_line>(0, 0, obj_active_line::kDepth);
    line->numb = n;
    line->my_fig = current_fig;
    line->load_active_line(*file, figure);
    if (line->points.size() >= 2) {
      line->order = ++copy_lines;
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
  game().each<learn::learnAndTraceFlyingMedal_2>([&](learn::learnAndTraceFlyingMedal_2& m) {
    // One that has not yet started the next of its chain owes those too.
    owed += 1 + (m.timerRunning(learn::learnAndTraceFlyingMedal_2::kChainTimer) ? m.cnt : 0);
  });
  return owed;
}

void obj_fig_list::onStep() {
  auto& g = game();
  if (g.input().keyPressed(platform::Key::F5) && g.service<core::AppConfig>().strokeEditor && !editor())
    return g.gotoScene(kEditorScene);
  if (!editor() && progress::tracingHelpOn(g)) watchProgress();
}

void obj_fig_list::watchProgress() {
  auto& g = game();
  obj_active_line* waiting = nullptr;
  double traced = current_fig * 1e6 + current_line * 1e3;
  g.each<obj_active_line>([&](obj_active_line& l) {
    if (l.my_fig != current_fig) return;
    traced += l.active_point + l.fixed_pos;
    if (l.ready && !l.finished) waiting = &l;
  });
  const bool progressed = traced != traced_;
  traced_ = traced;
  if (progressed) repeats_ = 0;
  // Only a child at rest is shown again: no finger down, no star running, no hand already showing.
  if (progressed || !waiting || waiting->md || g.exists<obj_trace_demo>()) {
    idle_from_ = g.frame();
    return;
  }
  if (repeats_ >= kRepeats || g.frame() - idle_from_ < static_cast<std::uint64_t>(g.frames(kIdleSeconds))) return;
  ++repeats_;
  idle_from_ = g.frame();
  obj_trace_demo::show(g, current_fig, current_line, 1);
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
    for (int k = 0; k < owed; ++k) progress::addMedal(g, s.language, s.currentLetter);
    progress::saveSettings(g);
  }
  if (learn::router(g).canSendFail) learn::sendCourseEvent(g, kStage, "exit", "fail");
}

void obj_fig_list::drawCopies(const engine::Sprite* sprite) const {
  if (!sprite) return;
  auto& g = game();
  const int frame = core::session(g).current_letter();
  for (int k = 0; k < kCopies; ++k)
    g.draw().sprite(sprite, frame, bm_get_shift(k, g.sceneWidth()), copyCentreY(g.sceneHeight()), xs, ys);
}

void obj_fig_list::onDraw() {
  if (!editor()) return drawCopies(let_spr);
  const int frame = core::session(game()).current_letter();
  for (const engine::Sprite* s : {let_spr_bg, let_spr})
    if (s && frame >= 0) game().draw().sprite(s, frame, shift_x, shift_y, xs, ys);
}

}  // namespace tracing
