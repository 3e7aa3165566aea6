// Hours of play in one run: random taps and swipes (fixed seed) over the whole game, drawn in
// software and with its sounds decoded, the four alphabets taken in turn from the menu. Prints
// the process's resident memory after 20 000 frames and at the end, each in the menu at rest,
// whose ratio the design's budget bounds (every cache bounded by size, so memory stays flat however long a child plays).
// ABC_LONG_FRAMES sets the length (2 000 000 frames, some 9 hours of game time, by default);
// ABC_LONG_SAMPLE=N prints the caches' sizes and the heap's every N frames, to find what grows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <random>
#include <string>

#include "app/game_setup.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "languages/use_language.h"
#include "platform/headless/headless_audio.h"
#include "platform/memory.h"
#include "platform/sdl/sdl_renderer.h"
#include "progress/progress_store.h"

namespace {

constexpr long kEarlyFrames = 20'000;
constexpr long kLanguageFrames = 25'000;  // each alphabet played this long in turn
constexpr const char* kLanguages[] = {"en", "es", "ru", "pt"};

long residentKib() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

long framesAsked() {
  const char* text = std::getenv("ABC_LONG_FRAMES");
  const long n = text ? std::atol(text) : 0;
  return n > kEarlyFrames ? n : 2'000'000;
}

long sampleEvery() {
  const char* text = std::getenv("ABC_LONG_SAMPLE");
  return text ? std::atol(text) : 0;
}

// One line of what the caches and the heap hold, in KiB.
void printSample(bench::BenchGame& b, long frame) {
  auto& g = *b.game;
  long heapUsed = -1, heapFree = -1, mapped = -1;
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  heapUsed = static_cast<long>(m.uordblks >> 10), heapFree = static_cast<long>(m.fordblks >> 10);
  mapped = static_cast<long>(m.hblkhd >> 10);
#endif
  std::printf("frame %ld rss %ld heap_used %ld heap_free %ld mmapped %ld sprites %zu pictures %zu masks %zu "
              "sounds %zu (%.0f s) texts %zu scaled %zu textures %zu (%zu) fonts %zu plays %zu\n",
              frame, residentKib(), heapUsed, heapFree, mapped, g.sprites().size(),
              g.sprites().bytesHeld(g.renderer()) >> 10, g.sprites().maskBytes() >> 10, g.sounds().decodedCount(),
              g.sounds().decodedSeconds(), g.draw().textCacheSize(), b.parts.renderer->scaledCopyBytes() >> 10, b.parts.renderer->textureCount(),
              b.parts.renderer->textureBytes() >> 10, b.parts.renderer->fontCount(),
              b.parts.audio->played().size());
  std::fflush(stdout);
}

// A child somewhere on the screen: mostly taps, some swipes. No back key: the menu's opens the
// exit window, whose button ends the game.
void play(bench::BenchGame& b, std::mt19937& random, long frame) {
  using Kind = platform::headless::ScriptEvent::Kind;
  std::uniform_real_distribution<float> x(0, 1024), y(0, 576);
  auto add = [&](long at, Kind kind, float px, float py) {
    platform::headless::ScriptEvent ev;
    ev.frame = at, ev.kind = kind, ev.finger = 0, ev.x = px, ev.y = py;
    b.parts.input->add(ev);
  };
  const float x0 = x(random), y0 = y(random);
  add(frame + 1, Kind::Down, x0, y0);
  if (random() % 4 == 0) {
    const float x1 = x(random), y1 = y(random);
    for (int s = 1; s <= 8; ++s) add(frame + 1 + s, Kind::Move, x0 + (x1 - x0) * s / 8, y0 + (y1 - y0) * s / 8);
    add(frame + 10, Kind::Up, x1, y1);
  } else {
    add(frame + 2, Kind::Up, x0, y0);
  }
}

void BM_LongRandomPlay(benchmark::State& state) {
  const long frames = framesAsked();
  const long sample = sampleEvery();
  long early = -1, late = -1, played = 0;
  for (auto _ : state) {
    bench::BenchGame b("long-play", true, false, {}, true);
    b.setUpWholeGame();
    b.game->startScene(app::kFirstScene);
    std::mt19937 random(7);
    auto& g = *b.game;
    // Memory is compared in like moments: the menu after two seconds without a touch.
    auto atRest = [&] {
      g.gotoScene("newMainMenu");
      for (int i = 0; i < 120 && g.running(); ++i) g.step();
      platform::returnFreedMemory();
      return residentKib();
    };
    for (long frame = 0; frame < frames; ++frame) {
      if (frame % kLanguageFrames == kLanguageFrames - 1) {
        // The next alphabet, as the language list takes it, from a fresh menu.
        const std::string code = kLanguages[(frame / kLanguageFrames + 1) % 4];
        progress::gameProgress(g).set("language", code);
        languages::useLanguage(g, code);
        progress::saveSettings(g);
        g.gotoScene("newMainMenu");
      } else if (frame % 12 == 0) {
        play(b, random, frame);
      }
      // A game whose last button was found ends; a child would start it again.
      if (!g.running()) break;
      g.step();
      played = frame + 1;
      if (played == kEarlyFrames) early = atRest();
      if (sample > 0 && played % sample == 0) printSample(b, played);
    }
    late = atRest();
  }
  state.counters["rss_early_kib"] = static_cast<double>(early);
  state.counters["rss_late_kib"] = static_cast<double>(late);
  std::printf("long play: resident %ld KiB after %ld frames, %ld KiB after %ld\n", early, kEarlyFrames, late, played);
}

}  // namespace

BENCHMARK(BM_LongRandomPlay)->Unit(benchmark::kSecond)->Iterations(1);
