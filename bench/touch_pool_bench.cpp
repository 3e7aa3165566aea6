// The touch pool's start-of-frame dispatch over a busy scene: 100 touchable buttons (a quarter of
// them global listeners) and five fingers going down, moving and up in turn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/game.h"
#include "input/mtObj.h"
#include "input/obj_mtPool.h"
#include "bench/bench_game.h"
#include "platform/backends.h"

namespace {

class Touchable : public input::mtObj {
 public:
  int presses = 0;
  // The handler is a single increment, so it adds next to nothing to the cost of the dispatch
  // being measured.
  void onPressed() override { ++presses; }
};

void BM_TouchPoolFrame(benchmark::State& state) {
  bench::BenchGame b("touch");
  engine::Game& game = *b.game;
  auto& parts = b.parts;
  platform::Image img;
  img.w = img.h = 64;
  img.pixels.assign(64 * 64, 0xFFFFFFFFu);
  const engine::Sprite* sprite = game.sprites().add(engine::Sprite::fromImages("spr_bench", {img}, 32, 32));
  game.addScene({"bench", 1024, 576, [sprite](engine::Game& g) {
                   g.create<input::obj_mtPool>(0, 0);
                   for (int i = 0; i < 100; ++i) {
                     // Ten columns 100 apart and ten rows 55 apart: button 0 stands at (40, 40)
                     // and button 99 at (940, 535), all inside the scene.
                     auto* t = g.create<Touchable>(40 + (i % 10) * 100, 40 + (i / 10) * 55, i % 7);
                     t->sprite = sprite;
                     t->mt_global = i % 4 == 0;
                   }
                 }});
  game.startScene("bench");
  using Kind = platform::headless::ScriptEvent::Kind;
  for (auto _ : state) {
    // Building the events is kept out of the time; they are stamped with the number of the frame
    // that the step below will play.
    state.PauseTiming();
    const long next = parts.input->frame() + 1;
    for (int k = 0; k < platform::kFingers; ++k) {
      platform::headless::ScriptEvent ev;
      ev.frame = next, ev.finger = k;
      // Each finger goes down, moves and lifts on three successive frames, shifted by its number.
      // On frame 3, fingers 0 and 3 go down, 1 and 4 move, and 2 lifts.
      const long phase = (next + k) % 3;
      ev.kind = phase == 0 ? Kind::Down : phase == 1 ? Kind::Move : Kind::Up;
      // The remainders keep each touch inside the 1024 by 576 scene and the same on each run:
      // finger 1 on frame 3 is at (322, 256).
      ev.x = static_cast<float>((next * 37 + k * 211) % 1024), ev.y = static_cast<float>((next * 53 + k * 97) % 576);
      parts.input->add(ev);
    }
    state.ResumeTiming();
    game.step();
  }
}
BENCHMARK(BM_TouchPoolFrame);

}  // namespace
