#include "tracing/obj_fig_list.h"

#include "core/app_config.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_events.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_next_button.h"
#include "progress/medal_row.h"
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
  if (editor()) return createEditor();
  g.create<obj_let_bg>(0, 0, obj_let_bg::kDepth);
  trace_start_over();
}

void obj_fig_list::trace_start_over() {
  ++current_fig;
  current_line = 0;
  if (startLine(0)) return;
  // A letter without lines: its copy is over at once, so the stage still ends.
  if (current_fig < kCopies - 1)
    setTimer(kNextCopyTimer, kNextCopyFrames);
  else
    finishStage(game(), *this, kNextButtonTimer);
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
  for (int n = from; n < kMaxLines && file->hasPoint(figure, n, 0); ++n) {
    auto* line = g.create<obj_active_line>(0, 0, obj_active_line::kDepth);
    line->numb = n;
    line->my_fig = current_fig;
    line->load_active_line(*file, figure);
    if (line->points.size() >= 2) {
      current_line = n;
      return line;
    }
    if (current_fig == 0)
      g.log().line("trace: figure " + std::to_string(figure) + " line " + std::to_string(n) +
                   " has fewer than two points; skipped");
    line->destroy();
  }
  if (from == 0 && current_fig == 0) g.log().line("trace: figure " + std::to_string(figure) + " has no lines");
  return nullptr;
}

void obj_fig_list::onStep() {
  auto& g = game();
  if (g.input().keyPressed(platform::Key::F5) && g.service<core::AppConfig>().strokeEditor && !editor())
    g.gotoScene(kEditorScene);
}

void obj_fig_list::onTimer(int index) {
  if (index == kNextCopyTimer) trace_start_over();
  if (index == kNextButtonTimer) showNextButton(game());
}

void obj_fig_list::onSceneStart() { learn::sendCourseEvent(game(), kStage, "enter"); }

void obj_fig_list::onSceneEnd() {
  if (learn::router(game()).canSendFail) learn::sendCourseEvent(game(), kStage, "exit", "fail");
}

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
  for (const engine::Sprite* s : {let_spr_bg, let_spr})
    if (s && frame >= 0) game().draw().sprite(s, frame, shift_x, shift_y, xs, ys);
}

}  // namespace tracing
