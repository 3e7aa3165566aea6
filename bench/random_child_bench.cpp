// The random child (tests/support/random_child.h) for 20,000 frames (some five and a half minutes)
// for each of 50 seeds. Run with: build/bench/abc_bench --benchmark_filter=RandomChild
#include <benchmark/benchmark.h>

#include "tests/support/random_child.h"

namespace {

constexpr int kSeeds = 50;
constexpr long kFrames = 20000;

void BM_RandomChild(benchmark::State& state) {
  random_child::Findings found;
  for (auto _ : state)
    for (unsigned seed = 1; seed <= static_cast<unsigned>(state.range(0)); ++seed) random_child::playOneChild(seed, kFrames, found);
  state.counters["progress_cleared"] = found.cleared;
  state.counters["corner_entered"] = found.entered;
  state.counters["corner_without_gate"] = found.enteredUngated;
  state.counters["frames_two_voices"] = found.overlapFrames;
  std::string pairs;
  for (const auto& p : found.overlapping) pairs += (pairs.empty() ? "" : ", ") + p;
  state.SetLabel(pairs.empty() ? "no two voices at once" : "voices met: " + pairs);
}

}  // namespace

// Two seeds for a quick look (--benchmark_filter=RandomChild/2$), all fifty for the verdict.
BENCHMARK(BM_RandomChild)->Arg(2)->Arg(kSeeds)->Unit(benchmark::kSecond)->Iterations(1);
