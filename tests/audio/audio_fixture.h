// A headless game whose sounds are small WAV files of exact lengths, written by the test itself.
#pragma once
#include <fstream>
#include <string>

#include "art/catalogue.h"
#include "core/progress_store.h"
#include "core/session.h"
#include "tests/support/test_game.h"

namespace audio_testing {

// A silent 16-bit mono WAV of the given length.
inline std::string wavBytes(double seconds) {
  const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(seconds * rate + 0.5);
  const std::uint32_t data = samples * 2;
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v)), out.push_back(static_cast<char>(v >> 8)); };
  out += "RIFF", u32(36 + data), out += "WAVEfmt ", u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out += "data", u32(data), out.append(data, '\0');
  return out;
}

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
  core::GameProgress& settings() { return core::gameProgress(game()); }
  core::Session& session() { return core::session(game()); }

  // A sound asset of the content folder, `frames` long at 60 frames a second.
  void sound(const std::string& name, int frames) {
    write(content_ / "sounds" / (name + ".wav"), wavBytes(frames / 60.0));
  }
  // A file of the app's storage (a downloaded voice).
  void stored(const std::string& path, int frames) {
    const auto full = game_.dir() / path;
    std::filesystem::create_directories(full.parent_path());
    write(full, wavBytes(frames / 60.0));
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
