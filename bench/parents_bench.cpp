// The grown-up pages drawn in software: the progress page drawn whole every frame, and the voices
// page while it records (the meter moves every frame) and encodes; the slowest frame is reported.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdlib>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "engine/game.h"
#include "parents/voices/voice_recorder.h"
#include "parents/voices/voices_page.h"
#include "progress/play_record.h"
#include "progress/progress_store.h"

namespace {

void enter(bench::BenchGame& b, const char* scene) {
  b.startInMenu();
  b.game->gotoScene(scene);
  for (int i = 0; i < 3; ++i) b.game->step();
}

double threadMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Steps one frame and keeps the slowest, in milliseconds of this thread's processor time, so a busy
// machine does not count (the disk writes on their own thread; no frame waits for them).
void timedStep(engine::Game& game, double& slowest) {
  const double start = threadMillis();
  game.step();
  slowest = std::max(slowest, threadMillis() - start);
}

void BM_ProgressPageDrawnWhole(benchmark::State& state) {
  bench::BenchGame b("progress-page", true, true);
  enter(b, "pc_progress");
  auto& p = progress::gameProgress(*b.game);
  for (int n = 1; n <= 3; ++n) p.letter("en", n)->status = progress::LetterStatus::Completed;
  for (int i = 0; i < 28; i += 2) progress::playRecord(*b.game).addMinute();
  double slowest = 0;
  for (auto _ : state) timedStep(*b.game, slowest);
  state.counters["slowest_ms"] = slowest;
}

void BM_RecordingFramesDrawn(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("abc-bench-mic-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string wav = (dir / "word.wav").string();
  if (std::system(("espeak-ng -v en -w '" + wav + "' 'a red apple for you'").c_str()) != 0) {
    state.SkipWithError("espeak-ng is needed to speak into the microphone");
    return;
  }
  bench::BenchGame b("recording", true, false, {}, false, wav);
  enter(b, "pc_voices");
  auto* page = b.game->first<parents::voicesPage>();
  auto* recorder = b.game->first<parents::voiceRecorder>();
  double slowest = 0;
  int recordings = 0;
  for (auto _ : state) {
    if (recorder->state() == parents::voiceRecorder::State::Idle) page->record(1), ++recordings;
    timedStep(*b.game, slowest);
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["recordings"] = recordings;
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_ProgressPageDrawnWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordingFramesDrawn)->Unit(benchmark::kMicrosecond)->MinTime(5);
