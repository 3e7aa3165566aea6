// The tracing stage: the progress measure run every frame a finger traces, painting one letter
// frame from its strokes (the cost of a letter's first showing), a whole drawn frame of the stage
// while a finger traces the first line, and with the tracing help the frame while the hand shows
// the letter (the widest one and the first one), while a finger moves, and at rest (help on against
// off: no more drawn at rest).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "core/session.h"
#include "progress/tracing_help.h"
#include "tracing/board/obj_active_line.h"
#include "tracing/board/obj_trace_demo.h"
#include "tracing/strokes/stroke_geometry.h"
#include "tracing/strokes/trace_art.h"

namespace {

using bench::BenchGame;

void BM_TraceProgressMeasure(benchmark::State& state) {
  double x = 0;
  for (auto _ : state) {
    x = x > 100 ? 0 : x + 0.37;
    benchmark::DoNotOptimize(tracing::current_pos({0, 0}, {100, 10}, tracing::Point{120, 80}, {x, 7}));
  }
}

// The widest Russian letter, Zhe, in both pictures.
void BM_TraceLetterPaint(benchmark::State& state) {
  const auto file = tracing::StrokeFile::read(std::string(ABC_SOURCE_DIR) + "/assets/strokes/rulines1.ini");
  const auto lines = file ? file->figure(7) : std::vector<tracing::Line>{};
  tracing::LetterFieldCache cache;  // as a game keeps it: the outline reuses the groove's field
  for (auto _ : state) {
    benchmark::DoNotOptimize(tracing::paintLetter(lines, 1, true, tracing::kGrooveColor, &cache));
    benchmark::DoNotOptimize(tracing::paintLetter(lines, 1, false, {128, 76, 8, 255}, &cache));
  }
}

void BM_TraceStageFrameDrawn(benchmark::State& state) {
  BenchGame b("trace", true);
  b.setUpWholeGame();
  core::session(*b.game).uppercase = true;
  b.game->startScene("room_trace_letter");
  b.game->step();
  // A finger on the first line, moving to and fro along its first segment.
  auto* line = b.game->first<tracing::obj_active_line>();
  line->md = true;
  double t = 0;
  for (auto _ : state) {
    t = t > 0.9 ? 0 : t + 0.01;
    line->fixed_pos = t;
    b.game->step();
  }
}

// The tracing stage of the widest letter, Russian Zhe, with the tracing help on or off.
void openZhe(BenchGame& b, bool help) {
  b.setUpWholeGame();
  auto& s = core::session(*b.game);
  s.language = "ru";
  s.uppercase = true;
  s.currentLetter = 8;
  progress::setTracingHelp(*b.game, help);
  b.game->startScene("room_trace_letter");
  b.game->step();
}

// The first letter of the first alphabet, as a child first meets the tracing.
void openFirst(BenchGame& b) {
  b.setUpWholeGame();
  auto& s = core::session(*b.game);
  s.language = "en";
  s.uppercase = true;
  s.currentLetter = 1;
  progress::setTracingHelp(*b.game, true);
  b.game->startScene("room_trace_letter");
  b.game->step();
}

// The hand drawing the letter, shown again whenever it ends.
void demoFrames(benchmark::State& state, bool draw, bool widest = true) {
  BenchGame b("trace-demo", draw);
  if (widest)
    openZhe(b, true);
  else
    openFirst(b);
  for (auto _ : state) {
    if (!b.game->exists<tracing::obj_trace_demo>()) tracing::obj_trace_demo::show(*b.game, 0, 0, 1);
    b.game->step();
  }
}

// A finger on the first line sliding to and fro along it, now and then running off and back: the
// progress, the chevrons ahead of it and the stray watch.
void fingerFrames(benchmark::State& state, bool draw) {
  BenchGame b("trace-finger", draw);
  openZhe(b, true);
  b.game->each<tracing::obj_trace_demo>([](tracing::obj_trace_demo& d) { d.destroy(); });
  auto* line = b.game->first<tracing::obj_active_line>();
  line->md = true;
  const auto p0 = line->points.front(), p1 = line->points.back();
  double t = 0, dt = 0.004;
  for (auto _ : state) {
    t += dt;
    if (t > 0.55 || t < 0) dt = -dt;
    line->fixed_pos = std::min(t, 0.5);
    line->mt_mouse_x = p0.x + t * (p1.x - p0.x) + (t > 0.5 ? 60 : 0);
    line->mt_mouse_y = p0.y + t * (p1.y - p0.y);
    b.game->step();
  }
}

// The stage at rest, once the hand has shown the letter and come back its few times.
void restFrames(benchmark::State& state, bool help) {
  BenchGame b("trace-rest", true);
  openZhe(b, help);
  for (int k = 0; k < 3000; ++k) b.game->step();
  for (auto _ : state) b.game->step();
}

void BM_TraceDemoFrameLogic(benchmark::State& state) { demoFrames(state, false); }
void BM_TraceDemoFrameDrawn(benchmark::State& state) { demoFrames(state, true); }
void BM_TraceDemoFirstLetterDrawn(benchmark::State& state) { demoFrames(state, true, false); }
void BM_TraceFingerFrameLogic(benchmark::State& state) { fingerFrames(state, false); }
void BM_TraceFingerFrameDrawn(benchmark::State& state) { fingerFrames(state, true); }
void BM_TraceAtRestDrawnHelpOn(benchmark::State& state) { restFrames(state, true); }
void BM_TraceAtRestDrawnHelpOff(benchmark::State& state) { restFrames(state, false); }

}  // namespace

BENCHMARK(BM_TraceDemoFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceDemoFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceDemoFirstLetterDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceFingerFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceFingerFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceAtRestDrawnHelpOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceAtRestDrawnHelpOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TraceProgressMeasure);
BENCHMARK(BM_TraceLetterPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceStageFrameDrawn)->Unit(benchmark::kMillisecond);
