// One frame of stage three's finish: the clapping hands throwing candies over the open door, the
// medal row full; logic alone, and drawn in software.
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/stage_three/learn_and_trace_third_stage_applause.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "progress/progress_store.h"

namespace {

using bench::BenchGame;

void runFinish(benchmark::State& state, bool draw) {
  BenchGame b("third", draw);
  engine::Game& g = *b.game;
  b.plat.storage->write("lang.chosen", "1");
  core::AppConfig config;
  config.contentDir = ABC_CONTENT_DIR;
  config.headless = true;
  app::setupGame(g, config);
  g.startScene("rm_start");
  g.step();
  auto& s = core::session(g);
  s.currentLetter = 2;
  progress::LetterProgress* letter = progress::gameProgress(g).letter(s.language, 2);
  for (int slot = 1; slot <= 10; ++slot) letter->medal[slot] = 1;
  g.startScene("learnAndTraceThirdStage");
  // The finish as the last right answer starts it, with the sky already full of candies.
  g.first<learn::learnAndTraceThirdStageController>()->onTimer(learn::learnAndTraceThirdStageController::kDealTimer);
  for (int k = 0; k < 90; ++k) g.step();
  auto* controller = g.first<learn::learnAndTraceThirdStageController>();
  for (auto _ : state) {
    controller->setTimer(learn::learnAndTraceThirdStageController::kFinishTimer, 1000);  // the finish never moves on
    g.step();
  }
  state.counters["candies"] = static_cast<double>(g.first<learn::learnAndTraceThirdStageApplause>()->candies()->count());
}

void BM_ThirdStageFinishFrameLogic(benchmark::State& state) { runFinish(state, false); }
void BM_ThirdStageFinishFrameDrawnSoftware(benchmark::State& state) { runFinish(state, true); }

}  // namespace

BENCHMARK(BM_ThirdStageFinishFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThirdStageFinishFrameDrawnSoftware)->Unit(benchmark::kMicrosecond);
