// A headless game whose sounds are small WAV files of exact lengths, written by the test itself.
#pragma once
#include <fstream>
#include <string>

#include "art/catalogue.h"
#include "core/session.h"
#include "progress/progress_store.h"
#include "tests/support/silent_wav.h"
#include "tests/support/test_game.h"

namespace audio_testing {

using testing_support::silentWav;

class AudioGame {
 public:
  AudioGame() : game_(options()), content_(testing_support::freshDirectory("content")) {
    std::filesystem::create_directories(content_ / "sounds");
    game_->service<art::Catalogue>().install(content_.string());
    settings().set("sound", true);
    settings().set("language", "en");
  }

  engine::Game& game() { return game_.game(); }
  testing_support::TestGame& test() { return game_; }
  progress::GameProgress& settings() { return progress::gameProgress(game()); }
  core::Session& session() { return core::session(game()); }

  // A sound asset of the content folder, `frames` long at 60 frames a second.
  void sound(const std::string& name, int frames) {
    write(content_ / "sounds" / (name + ".wav"), silentWav(frames / 60.0));
  }
  // A file of the app's storage (a downloaded voice).
  void stored(const std::string& path, int frames) {
    const auto full = game_.dir() / path;
    std::filesystem::create_directories(full.parent_path());
    write(full, silentWav(frames / 60.0));
  }
  void storedBytes(const std::string& path, const std::string& bytes) {
    const auto full = game_.dir() / path;
    std::filesystem::create_directories(full.parent_path());
    write(full, bytes);
  }
  void contentBytes(const std::string& name, const std::string& bytes) { write(content_ / "sounds" / name, bytes); }

  // Names of what was played (streams by their path), in order.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& p : game_.game().sounds().plays()) out.push_back(p.name);
    return out;
  }
  const engine::SoundPlay& lastPlay() { return game_.game().sounds().plays().back(); }
  void clearPlays() { game().sounds().clearPlays(); }
  int logCount(const std::string& fragment) {
    int n = 0;
    for (const auto& l : game_.game().log().lines()) n += l.find(fragment) != std::string::npos;
    return n;
  }

 private:
  testing_support::TestGame game_;
  std::filesystem::path content_;
  static testing_support::TestGameOptions options() {
    testing_support::TestGameOptions o;
    o.decodeSounds = true;
    return o;
  }
  static void write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
};

}  // namespace audio_testing
