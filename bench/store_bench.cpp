// The progress store: a save after one letter's medal changed (the frame's share, with the disk
// idle, and until it is flushed to the disk), a full save of a fresh store into an empty
// directory, and the whole start-up load of a complete store from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/bench_game.h"
#include "engine/game.h"
#include "platform/backends.h"
#include "progress/progress_store.h"

namespace {

using StoreGame = bench::BenchGame;

void freshStore(engine::Game& game) {
  progress::clearMainSettings(game);
  for (const std::string& code : progress::storeAlphabets(game)) progress::clearProgressSettings(game, code);
}

// untilOnDisk: the time includes the background write and its flushes; otherwise only the frame's share.
void saveAfterOneMedal(benchmark::State& state, bool untilOnDisk) {
  StoreGame s("one");
  freshStore(*s.game);
  progress::saveSettings(*s.game);
  int slot = 0;
  for (auto _ : state) {
    auto* letter = progress::gameProgress(*s.game).letter("ru", 20);
    letter->medal[slot % progress::kMedalSlots + 1] ^= 1;
    ++slot;
    progress::saveSettings(*s.game);
    if (untilOnDisk) {
      s.parts.storage->finishWrites();
    } else {
      state.PauseTiming();  // a child earns medals seconds apart: the disk is idle at the next save
      s.parts.storage->finishWrites();
      state.ResumeTiming();
    }
  }
}
void BM_SaveAfterOneMedal(benchmark::State& state) { saveAfterOneMedal(state, false); }
BENCHMARK(BM_SaveAfterOneMedal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
void BM_SaveAfterOneMedalUntilOnDisk(benchmark::State& state) { saveAfterOneMedal(state, true); }
BENCHMARK(BM_SaveAfterOneMedalUntilOnDisk)->Unit(benchmark::kMillisecond);

void BM_SaveWithoutChange(benchmark::State& state) {
  StoreGame s("none");
  freshStore(*s.game);
  progress::saveSettings(*s.game);
  for (auto _ : state) progress::saveSettings(*s.game);
}
BENCHMARK(BM_SaveWithoutChange)->Unit(benchmark::kMicrosecond);

void BM_FullSaveOfFreshStore(benchmark::State& state) {
  StoreGame s("full");
  for (auto _ : state) {
    state.PauseTiming();
    s.parts.storage->finishWrites();
    std::filesystem::remove_all(s.dir);
    std::filesystem::create_directories(s.dir);
    s.game->service<progress::ProgressStore>().forgetWritten();
    freshStore(*s.game);
    state.ResumeTiming();
    progress::saveSettings(*s.game);
  }
}
BENCHMARK(BM_FullSaveOfFreshStore)->Unit(benchmark::kMillisecond);

void BM_StartUpLoad(benchmark::State& state) {
  StoreGame s("load");
  freshStore(*s.game);
  progress::saveSettings(*s.game);
  for (auto _ : state) {
    s.game->service<progress::ProgressStore>().forgetWritten();
    progress::loadStore(*s.game);
    progress::saveSettings(*s.game);
  }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace
