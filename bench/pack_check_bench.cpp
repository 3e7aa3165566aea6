// Whether a downloaded language is ready: the first look of a run reads and checks every file of
// the French pack (its voices' first pages, its pictures chunk by chunk, its word table); later
// looks in the same run only ask whether each file is still there.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_game.h"
#include "languages/packs/loaded.h"
#include "languages/packs/pack_check.h"

namespace {

const std::filesystem::path kPack = std::filesystem::path(ABC_SERVER_DIR) / "loc" / "primer_loc" / "fr";

void packReady(benchmark::State& state, bool firstLook) {
  bench::BenchGame s(firstLook ? "pack-first" : "pack-again");
  std::vector<std::string> files;
  std::filesystem::create_directories(s.dir / "fr");
  for (const auto& entry : std::filesystem::directory_iterator(kPack)) {
    files.push_back(entry.path().filename().string());
    std::filesystem::copy_file(entry.path(), s.dir / "fr" / files.back());
  }
  for (auto _ : state) {
    if (firstLook) {
      state.PauseTiming();
      for (const auto& f : files) languages::forgetPackFileCheck(*s.game, "fr", f);
      state.ResumeTiming();
    }
    if (!languages::loaded(*s.game, "fr", files)) state.SkipWithError("the French pack is not ready");
  }
  state.counters["files"] = static_cast<double>(files.size());
}

void BM_PackReadyFirstLook(benchmark::State& state) { packReady(state, true); }
void BM_PackReadyAgain(benchmark::State& state) { packReady(state, false); }
BENCHMARK(BM_PackReadyFirstLook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PackReadyAgain)->Unit(benchmark::kMillisecond);

}  // namespace
