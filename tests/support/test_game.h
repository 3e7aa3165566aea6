// A headless game for tests: its own storage directory, fixture HTTP, a fake clock, scripted fingers.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/language_records.h"
#include "engine/game.h"
#include "platform/backends.h"
#include "platform/file_storage.h"
#include "platform/headless/fake_http.h"
#include "platform/headless/fake_os.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_renderer.h"

namespace testing_support {

struct TestGameOptions {
  int width = 1024, height = 576;
  std::string deviceLanguage = "en";
  bool decodeSounds = false;  // on: the real decoder on the silent driver (needs baked content)
  bool draw = false;          // on: every step draws through the software renderer
  bool drawAll = false;       // on: every frame is drawn whole instead of only what changed
  unsigned seed = 1;
  bool setupGame = false;     // on: register every scene of the game (app::setupGame)
  bool realHttp = false;      // on: curl against loopback servers; http() is then unusable
  bool durableWrites = false; // on: storage writes go to the disk in the background, flushed, as in the game
  std::string microphoneFile = {}; // a WAV file heard as the microphone; empty: no microphone
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();

  engine::Game& game() { return *game_; }
  engine::Game* operator->() { return game_.get(); }
  platform::HeadlessParts& parts() { return parts_; }
  platform::headless::FakeOs& os() { return *parts_.os; }
  platform::headless::FakeHttp& http() { return *parts_.http; }
  platform::FileStorage& storage() { return *parts_.storage; }
  const std::filesystem::path& dir() const { return dir_; }

  void step(int frames = 1);
  // Input, applied on the next step.
  void down(int finger, float x, float y);
  void move(int finger, float x, float y);
  void up(int finger, float x, float y);
  void tap(float x, float y);  // down now, up a frame later
  void key(platform::Key key);
  void back() { key(platform::Key::Back); }
  void wheel(int notches);  // up when positive
  // Holds a modifier key from the next step on, or lets it go.
  void hold(platform::headless::ScriptEvent::Modifier m, bool held = true);

 private:
  std::filesystem::path dir_;
  platform::Platform platform_;
  platform::HeadlessParts parts_;
  std::unique_ptr<engine::Game> game_;
  void script(platform::headless::ScriptEvent::Kind kind, int finger, float x, float y, long frameOffset = 0);
};

// The built-in language records as the source tree holds them, read afresh: for what runs no game.
core::LanguageRecords builtInRecords();

// A fresh empty directory under the system's temporary folder, removed when the test ends (made
// outside a test: when the program ends). ABC_KEEP_TEST_DIRS=1 keeps them all.
std::filesystem::path freshDirectory(const std::string& hint);
// Runs the built binary with arguments; returns its exit code and what it printed to stderr.
int runBinary(const std::string& args, std::string* errors = nullptr);

}  // namespace testing_support
