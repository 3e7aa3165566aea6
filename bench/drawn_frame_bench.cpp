// Drawn frames of the real scenes in software: the menu while its carousel glides (across the row,
// or to the next letter and back), stage one while its letter settles, and the pick grid under its
// first-visit tip; each drawing only what changed, and (but the to and fro) drawing every frame whole.
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/carousel/obj_menu_carousel.h"

namespace {

// listOpen: the first run's menu, its language list open and the current language pulsing.
void enterMenu(bench::BenchGame& b, bool listOpen = false) { b.startInMenu(!listOpen); }

void menuFrames(benchmark::State& state, bool whole) {
  bench::BenchGame b("menu-drawn", true, whole);
  enterMenu(b);
  auto* carousel = b.game->first<menu::obj_menuCarousel>();
  int target = 0;
  for (auto _ : state) {
    if (carousel->moveToID < 0) carousel->glideTo(target = target == 0 ? carousel->lettersCount - 1 : 0);
    b.game->step();
  }
}

// To the next letter and back, again and again: the same sizes come round every two glides.
void menuToAndFroFrames(benchmark::State& state) {
  bench::BenchGame b("menu-to-and-fro", true, false);
  enterMenu(b);
  auto* carousel = b.game->first<menu::obj_menuCarousel>();
  const int from = carousel->currentID, to = from + 1 < carousel->lettersCount ? from + 1 : from - 1;
  for (auto _ : state) {
    if (carousel->moveToID < 0) carousel->glideTo(carousel->currentID == from ? to : from);
    b.game->step();
  }
}

void listOpenFrames(benchmark::State& state, bool whole) {
  bench::BenchGame b("list-drawn", true, whole);
  enterMenu(b, true);
  for (int i = 0; i < 120; ++i) b.game->step();  // the list has opened
  for (auto _ : state) b.game->step();
  state.counters["kept_underlays"] = b.game->keptUnderlays();
}

// Stage one is entered again and again, so its first, busiest frames are measured too.
void stageFrames(benchmark::State& state, bool whole) {
  bench::BenchGame b("stage-drawn", true, whole);
  enterMenu(b);
  core::session(*b.game).currentLetter = 2;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 240 == 0) b.game->gotoScene("learnAndTraceFirstStage");
    b.game->step();
  }
}

// The pick grid on its first visit: the tip over a dim layer, the open letter pulsing and bubbling
// beneath it, its bubbles rising out at the top.
void pickGridFrames(benchmark::State& state, bool whole) {
  bench::BenchGame b("pick-drawn", true, whole);
  enterMenu(b);
  b.game->gotoScene("room_trace_pick_letter");
  for (int i = 0; i < 300; ++i) b.game->step();  // the tiles are in and the bubbles many
  for (auto _ : state) b.game->step();
}

void BM_MenuGlideDrawnChanged(benchmark::State& state) { menuFrames(state, false); }
void BM_MenuGlideDrawnWhole(benchmark::State& state) { menuFrames(state, true); }
void BM_MenuGlideToAndFroDrawnChanged(benchmark::State& state) { menuToAndFroFrames(state); }
void BM_MenuListOpenDrawnChanged(benchmark::State& state) { listOpenFrames(state, false); }
void BM_MenuListOpenDrawnWhole(benchmark::State& state) { listOpenFrames(state, true); }
void BM_StageOneDrawnChanged(benchmark::State& state) { stageFrames(state, false); }
void BM_StageOneDrawnWhole(benchmark::State& state) { stageFrames(state, true); }
void BM_PickGridTipDrawnChanged(benchmark::State& state) { pickGridFrames(state, false); }
void BM_PickGridTipDrawnWhole(benchmark::State& state) { pickGridFrames(state, true); }

}  // namespace

BENCHMARK(BM_MenuGlideDrawnChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuGlideDrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuGlideToAndFroDrawnChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuListOpenDrawnChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuListOpenDrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageOneDrawnChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageOneDrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickGridTipDrawnChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickGridTipDrawnWhole)->Unit(benchmark::kMicrosecond);
