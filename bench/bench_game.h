// A headless game for benchmarks: its own storage directory (removed afterwards), quiet log; sound
// decoding and drawing through the software renderer only when asked.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "core/app_config.h"
#include "engine/game.h"
#include "platform/backends.h"
#include "platform/file_storage.h"
#include "platform/headless/script.h"

namespace bench {

struct BenchGame {
  // drawAll: every frame drawn whole, the yardstick for drawing only what changed.
  // script: fingers played on the frames it names. decodeSounds: the real decoder, so sounds
  // take the memory they take in the game. microphone: a WAV file heard as the microphone.
  explicit BenchGame(const std::string& hint, bool draw = false, bool drawAll = false,
                     std::vector<platform::headless::ScriptEvent> script = {}, bool decodeSounds = false,
                     std::string microphone = "")
      : dir(std::filesystem::temp_directory_path() / ("abc-bench-" + std::to_string(::getpid()) + "-" + hint)) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    platform::HeadlessOptions o;
    o.dataDir = dir.string();
    o.decodeSounds = decodeSounds;
    o.script = std::move(script);
    o.microphoneFile = std::move(microphone);  // a WAV file heard as the microphone
    parts = backend.makeHeadless(o, plat);
    engine::GameConfig config;
    config.draw = draw;
    config.drawAll = drawAll;
    game = std::make_unique<engine::Game>(plat, config);
    game->log().quiet(true);
    app::registerFeatureHooks(*game);
  }
  // The whole game wired as the binary wires it, headless, on the built content.
  void setUpWholeGame() {
    core::AppConfig config;
    config.contentDir = ABC_CONTENT_DIR;
    config.headless = true;
    app::setupGame(*game, config);
  }
  // The whole game started and in its menu, its first frame drawn; without a language chosen
  // yet, the first run's language list opens.
  void startInMenu(bool languageChosen = true) {
    if (languageChosen) plat.storage->write("lang.chosen", "1");
    setUpWholeGame();
    game->startScene("rm_start");
    for (int i = 0; i < 2; ++i) game->step();
  }
  ~BenchGame() {
    game.reset();
    if (parts.storage) parts.storage->finishWrites();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessParts parts;
  std::unique_ptr<engine::Game> game;
};

}  // namespace bench
