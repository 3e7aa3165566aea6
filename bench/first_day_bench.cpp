// A child's first day (packaging/first_day.script: choose English, open A, meet it, go on into the
// tracing) played through the real game, drawn in software, at the pace of the screen (60 frames a
// second, some 46 s), so that what is read ahead between frames is read as it is for a child: the
// slowest drawn frame is the figure a child would feel, next to the median one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"

namespace {

std::vector<platform::headless::ScriptEvent> firstDay(long& lastFrame) {
  std::ifstream in(ABC_SOURCE_DIR "/packaging/first_day.script");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::headless::parseScript(text.str());
  lastFrame = 0;
  for (const auto& e : parsed.events) lastFrame = std::max(lastFrame, e.frame);
  return std::move(parsed.events);
}

void BM_FirstDayDrawnFrames(benchmark::State& state) {
  std::vector<double> drawn;
  for (auto _ : state) {
    long lastFrame = 0;
    bench::BenchGame b("first-day", true, false, firstDay(lastFrame));
    b.setUpWholeGame();
    b.game->startScene(app::kFirstScene);
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 0; frame <= lastFrame + 60; ++frame) {
      std::this_thread::sleep_until(start + frame * std::chrono::microseconds(1000000 / 60));
      const auto t0 = std::chrono::steady_clock::now();
      b.game->step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      // The first frames of the start read the content; what a child waits on there is the start's figure.
      if (frame > 2 && !b.game->lastDrawnRects().empty()) drawn.push_back(ms);
    }
  }
  std::sort(drawn.begin(), drawn.end());
  if (drawn.empty()) return;
  state.counters["drawn_frames"] = static_cast<double>(drawn.size());
  state.counters["median_ms"] = drawn[drawn.size() / 2];
  state.counters["p99_ms"] = drawn[drawn.size() * 99 / 100];
  state.counters["slowest_ms"] = drawn.back();
  state.counters["over_4ms"] = static_cast<double>(drawn.end() - std::upper_bound(drawn.begin(), drawn.end(), 4.0));
}

}  // namespace

BENCHMARK(BM_FirstDayDrawnFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
