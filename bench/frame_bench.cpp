// One frame of a scene holding 200 animated sprites: logic alone, and drawn in software.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/game.h"
#include "bench/bench_game.h"
#include "platform/backends.h"

namespace {

std::unique_ptr<engine::Sprite> makeSprite() {
  std::vector<platform::Image> frames;
  for (int f = 0; f < 4; ++f) {
    platform::Image img;
    img.w = img.h = 64;
    // Only the second-lowest byte changes with the frame: f = 0 gives 0xFF0000C0 and f = 3 gives
    // 0xFF00C0C0, so the four pictures differ while the top byte stays full.
    img.pixels.assign(64 * 64, 0xFF000000u | (0x40u * f) << 8 | 0xC0u);
    frames.push_back(std::move(img));
  }
  auto s = engine::Sprite::fromImages("spr_bench", std::move(frames), 32, 32);
  return s;
}

class Bouncer : public engine::Entity {
 public:
  static constexpr int kTurnTimer = 0;  // every seventh frame, staggered by id
  // The first wait is 1 to 7 frames, as id() % 7 is 0 to 6; onTimer then sets 7 for each of them,
  // so the stagger lasts and the timers don't all fall on one frame.
  void onCreate() override { setTimer(kTurnTimer, 1 + static_cast<int>(id() % 7)); }
  void onTimer(int) override { setTimer(kTurnTimer, 7); }
  void onStep() override {
    x += dx;
    y += dy;
    // The position isn't clamped: from 1023 a step of 2 reaches 1025, dx turns to -2 and the next
    // step is back at 1023. This relies on the speed staying constant, or the sign could flip
    // again while still outside.
    if (x < 0 || x > 1024) dx = -dx;
    if (y < 0 || y > 576) dy = -dy;
    angle += spin;
  }
  double dx = 2, dy = 1.5, spin = 0;
};

void runFrames(benchmark::State& state, bool draw, double spin = 0) {
  bench::BenchGame b("frame", draw);
  engine::Game& game = *b.game;
  // Added once and shared by all 200 entities through the plain pointer the scene captures.
  const engine::Sprite* sprite = game.sprites().add(makeSprite());
  game.addScene({"bench", 1024, 576, [sprite, spin](engine::Game& g) {
                   for (int i = 0; i < 200; ++i) {
                     auto* b = g.create<Bouncer>(g.random(1024), g.random(576), g.random(100));
                     b->setSprite(sprite);
                     b->imageSpeed = 0.25;
                     b->spin = spin;
                   }
                 }});
  game.startScene("bench");
  // Setup stays outside the timed loop, and each iteration steps on from where the last left the
  // sprites.
  for (auto _ : state) game.step();
}

void BM_FrameLogic200Sprites(benchmark::State& state) { runFrames(state, false); }
void BM_FrameDrawn200SpritesSoftware(benchmark::State& state) { runFrames(state, true); }
// Turned, each sprite is mapped back into its picture pixel by pixel: dearer than a plain copy.
void BM_FrameDrawn200RotatingSpritesSoftware(benchmark::State& state) { runFrames(state, true, 1); }

}  // namespace

BENCHMARK(BM_FrameLogic200Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawn200SpritesSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDrawn200RotatingSpritesSoftware)->Unit(benchmark::kMicrosecond);
