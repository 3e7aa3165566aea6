// The progress store: a save after one letter's medal changed, a full save of a fresh store into an
// empty directory, and the whole start-up load of a complete store from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/progress_store.h"
#include "engine/game.h"
#include "platform/backends.h"

namespace {

struct StoreGame {
  explicit StoreGame(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / ("abc-store-bench-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(dir);
    platform::HeadlessOptions o;
    o.dataDir = dir.string();
    o.decodeSounds = false;
    backend.makeHeadless(o, plat);
    engine::GameConfig config;
    config.draw = false;
    game = std::make_unique<engine::Game>(plat, config);
    game->log().quiet(true);
  }
  ~StoreGame() {
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  platform::Backend backend;
  platform::Platform plat;
  std::unique_ptr<engine::Game> game;
};

void freshStore(engine::Game& game) {
  core::clearMainSettings(game);
  for (const char* code : core::kStoreAlphabets) core::clearProgressSettings(game, code);
}

void BM_SaveAfterOneMedal(benchmark::State& state) {
  StoreGame s("one");
  freshStore(*s.game);
  core::saveSettings(*s.game);
  int slot = 0;
  for (auto _ : state) {
    auto* letter = core::gameProgress(*s.game).letter("ru", 20);
    letter->medal[slot % core::kMedalSlots + 1] ^= 1;
    ++slot;
    core::saveSettings(*s.game);
  }
}
BENCHMARK(BM_SaveAfterOneMedal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_SaveWithoutChange(benchmark::State& state) {
  StoreGame s("none");
  freshStore(*s.game);
  core::saveSettings(*s.game);
  for (auto _ : state) core::saveSettings(*s.game);
}
BENCHMARK(BM_SaveWithoutChange)->Unit(benchmark::kMicrosecond);

void BM_FullSaveOfFreshStore(benchmark::State& state) {
  StoreGame s("full");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(s.dir);
    std::filesystem::create_directories(s.dir);
    s.game->service<core::ProgressStore>().forgetWritten();
    freshStore(*s.game);
    state.ResumeTiming();
    core::saveSettings(*s.game);
  }
}
BENCHMARK(BM_FullSaveOfFreshStore)->Unit(benchmark::kMillisecond);

void BM_StartUpLoad(benchmark::State& state) {
  StoreGame s("load");
  freshStore(*s.game);
  core::saveSettings(*s.game);
  for (auto _ : state) {
    s.game->service<core::ProgressStore>().forgetWritten();
    core::loadStore(*s.game);
    core::saveSettings(*s.game);
  }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace
