// One frame of each mini-game while a finger drags across it: its logic alone, and drawn in software.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "engine/game.h"
#include "games/play/play_game_pouring.h"
#include "platform/headless/script.h"
#include "progress/progress_store.h"

namespace {

using bench::BenchGame;
using platform::headless::ScriptEvent;

void finger(BenchGame& b, ScriptEvent::Kind kind, double x, double y) {
  ScriptEvent e;
  e.frame = b.parts.input->frame() + 1;
  e.kind = kind;
  e.x = static_cast<float>(x), e.y = static_cast<float>(y);
  b.parts.input->add(e);
}

// The scene entered and played for `settle` frames; then each measured frame moves the finger held
// down at (x, y) a little along a circle around where it went down.
void runDragging(benchmark::State& state, const char* scene, bool draw, double x, double y, int settle) {
  BenchGame b(scene, draw);
  b.startInMenu();
  b.game->gotoScene(scene);
  for (int k = 0; k < settle; ++k) b.game->step();
  if (auto* letter = b.game->first<games::playGamePouring>()) x = letter->x, y = letter->y;
  finger(b, ScriptEvent::Kind::Down, x, y);
  b.game->step();
  double a = 0;
  for (auto _ : state) {
    a += 0.1;
    finger(b, ScriptEvent::Kind::Move, x + 40 * std::cos(a), y + 40 * std::sin(a));
    b.game->step();
  }
}

constexpr int kSettle = 600;  // frames: past the intros, into play

void BM_ReviewRoomFrameLogic(benchmark::State& s) { runDragging(s, "reviewRoom", false, 590, 225, kSettle); }
void BM_ReviewRoomFrameDrawn(benchmark::State& s) { runDragging(s, "reviewRoom", true, 590, 225, kSettle); }
void BM_OutlineGameFrameLogic(benchmark::State& s) { runDragging(s, "playGame", false, 535, 320, kSettle); }
void BM_OutlineGameFrameDrawn(benchmark::State& s) { runDragging(s, "playGame", true, 535, 320, kSettle); }
void BM_GuessGameFrameLogic(benchmark::State& s) { runDragging(s, "guessGame", false, 650, 330, kSettle); }
void BM_GuessGameFrameDrawn(benchmark::State& s) { runDragging(s, "guessGame", true, 650, 330, kSettle); }

}  // namespace

BENCHMARK(BM_ReviewRoomFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewRoomFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlineGameFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlineGameFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuessGameFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuessGameFrameDrawn)->Unit(benchmark::kMicrosecond);
