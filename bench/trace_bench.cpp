// The tracing stage: the progress measure run every frame a finger traces, painting one letter
// frame from its strokes (the cost of a letter's first showing), and a whole drawn frame of the
// stage while a finger traces the first line.
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "core/session.h"
#include "tracing/obj_active_line.h"
#include "tracing/stroke_geometry.h"
#include "tracing/trace_art.h"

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
  for (auto _ : state) {
    benchmark::DoNotOptimize(tracing::paintLetter(lines, 1, true, tracing::kGrooveColor));
    benchmark::DoNotOptimize(tracing::paintLetter(lines, 1, false, {128, 76, 8, 255}));
  }
}

void BM_TraceStageFrameDrawn(benchmark::State& state) {
  BenchGame b("trace", true);
  core::AppConfig config;
  config.contentDir = ABC_CONTENT_DIR;
  config.headless = true;
  app::setupGame(*b.game, config);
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

}  // namespace

BENCHMARK(BM_TraceProgressMeasure);
BENCHMARK(BM_TraceLetterPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceStageFrameDrawn)->Unit(benchmark::kMillisecond);
