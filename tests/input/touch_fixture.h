// A scene with a touch pool and probes that write down every touch hook they get.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "input/mtObj.h"
#include "input/obj_mtPool.h"
#include "tests/support/test_game.h"

namespace input_testing {

// A size x size square sprite, or a disc of that diameter (transparent corners), origin at its centre.
inline const engine::Sprite* shape(engine::Game& game, const std::string& name, int size, bool disc) {
  if (const auto* known = game.sprites().find(name)) return known;
  platform::Image img;
  img.w = img.h = size;
  img.pixels.assign(static_cast<size_t>(size) * size, 0);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - r, dy = y + 0.5 - r;
      if (!disc || dx * dx + dy * dy <= r * r) img.pixels[static_cast<size_t>(y) * size + x] = 0xFF00FFFFu;
    }
  std::vector<platform::Image> frames{img};
  return game.sprites().add(engine::Sprite::fromImages(name, std::move(frames), r, r));
}

struct Probe : input::mtObj {
  std::string name;
  std::vector<std::string>* log = nullptr;
  void note(const std::string& what) {
    if (log) log->push_back(name + " " + what);
  }
  void onPressed() override { note("pressed"); }
  void onReleased() override { note("released"); }
  void onGlobalPress() override { note("global press"); }
  void onGlobalRelease() override { note("global release"); }
  void onBackKey() override { note("back"); }
};

class TouchTest : public ::testing::Test {
 protected:
  testing_support::TestGame game{options()};
  std::vector<std::string> log;
  input::obj_mtPool* pool = nullptr;

  void SetUp() override {
    game->addScene({"touch", 1024, 576, [this](engine::Game& g) { pool = g.create<input::obj_mtPool>(0, 0); }});
    game->startScene("touch");
  }
  // A 100 x 100 probe centred at (x, y).
  Probe* probe(const std::string& name, double x, double y, double depth = 0, bool disc = false) {
    auto* p = game->create<Probe>(x, y, depth);
    p->name = name;
    p->log = &log;
    p->sprite = shape(game.game(), disc ? "test_disc" : "test_square", 100, disc);
    return p;
  }
  // The hooks delivered during the next n frames.
  std::vector<std::string> run(int frames = 1) {
    log.clear();
    game.step(frames);
    return log;
  }
  static testing_support::TestGameOptions options();
};

inline testing_support::TestGameOptions TouchTest::options() {
  testing_support::TestGameOptions o;
  o.decodeSounds = true;  // buttons click
  return o;
}

using Hooks = std::vector<std::string>;

}  // namespace input_testing
