/*
 * Runs a whole game inside a test, without window or sound, on a data directory of its own. The
 * constructor makes the directory, builds a headless platform on it and then the game on that
 * platform. Input calls only queue events for coming frames, and nothing happens until step() runs
 * those frames. Directories are removed when their game or test ends, unless the environment asks
 * to keep them. The program itself can also be run through the shell, and the built-in language
 * records loaded.
 */
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "app/game_setup.h"

namespace testing_support {

namespace {
// Every test process draws off-screen and plays silence unless told otherwise. CTest's ENVIRONMENT
// property reaches the tests cut at its ";", so the video driver never arrived through it, and a
// window test ran only because SDL fell back to drawing nowhere, which the game now refuses.
const bool kQuietDrivers = [] {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The value is of no interest: initialising the constant makes the two calls at program start.
  // Their last argument, 0, lets a value already in the environment win. Programs started by
  // runBinary inherit both.
  return true;
}();

platform::Backend& backend() {
  static platform::Backend b;  // SDL starts once per test process
  return b;
}

// Unset, empty and exactly "0" mean no; other values, even "no", mean yes.
bool keepDirectories() {
  const char* v = std::getenv("ABC_KEEP_TEST_DIRS");
  return v && *v && std::string(v) != "0";
}

// Removes every fresh directory once its test ends (one made outside a test, when the program
// ends), so a run leaves nothing behind in the temporary folder. ABC_KEEP_TEST_DIRS=1 keeps them
// for a look afterwards.
class FreshDirectories : public ::testing::EmptyTestEventListener {
 public:
  static FreshDirectories& instance() {
    // Made with new because gtest deletes its listeners. The static makes sure it is appended only
    // once.
    static FreshDirectories* registry = [] {
      auto* r = new FreshDirectories;
      ::testing::UnitTest::GetInstance()->listeners().Append(r);  // gtest owns it from here on
      return r;
    }();
    return *registry;
  }
  void add(const std::filesystem::path& dir) {
    // gtest has no current test during suite or program set-up. A directory made then may serve
    // several tests, so it must outlast the next test's end.
    const bool inTest = ::testing::UnitTest::GetInstance()->current_test_info() != nullptr;
    std::lock_guard lock(mutex_);
    (inTest ? ofTest_ : ofProgram_).push_back(dir);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { removeAll(ofTest_); }
  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    removeAll(ofTest_);
    removeAll(ofProgram_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::filesystem::path> ofTest_, ofProgram_;
  const bool keep_ = keepDirectories();

  void removeAll(std::vector<std::filesystem::path>& dirs) {
    std::lock_guard lock(mutex_);
    for (const auto& d : dirs) {
      // Taking the error code keeps a failed removal from throwing out of the listener.
      std::error_code ec;
      if (keep_)
        std::fprintf(stderr, "kept %s\n", d.c_str());
      else
        std::filesystem::remove_all(d, ec);
    }
    dirs.clear();
  }
};
}  // namespace

// The process id separates test programs running side by side, and the counter separates calls
// within one. Characters that do not suit a file name become "_", so the suite
// "Languages/StoreStart" gives "Languages_StoreStart".
std::filesystem::path freshDirectory(const std::string& hint) {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  for (auto& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
  auto dir = std::filesystem::temp_directory_path() /
             ("abc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name + "-" + hint);
  // An earlier process with the same id may have left a directory of this name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  FreshDirectories::instance().add(dir);
  return dir;
}

TestGame::TestGame(TestGameOptions o) : dir_(freshDirectory("data")) {
  platform::HeadlessOptions h;
  h.width = o.width, h.height = o.height;
  h.dataDir = dir_.string();
  h.deviceLanguage = o.deviceLanguage;
  h.decodeSounds = o.decodeSounds;
  h.realHttp = o.realHttp;
  h.durableWrites = o.durableWrites;
  h.microphoneFile = o.microphoneFile;
  parts_ = backend().makeHeadless(h, platform_);
  engine::GameConfig config;
  config.seed = o.seed;
  config.draw = o.draw;
  config.drawAll = o.drawAll;
  game_ = std::make_unique<engine::Game>(platform_, config);
  // Keeps the lines so that tests can search the log, while quiet holds them back from the output.
  game_->log().keepLines(true);
  game_->log().quiet(true);
  game_->sounds().recordPlays(true);
  app::registerFeatureHooks(*game_);
  if (o.setupGame) {
    core::AppConfig config;
    config.contentDir = ABC_CONTENT_DIR;
    config.headless = true;
    app::setupGame(*game_, config);
  }
}

TestGame::~TestGame() {
  // The game goes first, so that whatever it still writes at its end finds the directory and is
  // removed with it.
  game_.reset();
  std::error_code ec;
  if (!keepDirectories()) std::filesystem::remove_all(dir_, ec);
}

void TestGame::step(int frames) {
  for (int i = 0; i < frames; ++i) game_->step();
}

void TestGame::script(platform::headless::ScriptEvent::Kind kind, int finger, float x, float y, long frameOffset) {
  platform::headless::ScriptEvent ev;
  // Frames are counted from the next one: at frame 10 an offset of 0 gives 11, and 1 gives 12.
  ev.frame = parts_.input->frame() + 1 + frameOffset;
  ev.kind = kind;
  ev.finger = finger;
  ev.x = x, ev.y = y;
  parts_.input->add(ev);
}

void TestGame::down(int finger, float x, float y) { script(platform::headless::ScriptEvent::Kind::Down, finger, x, y); }
void TestGame::move(int finger, float x, float y) { script(platform::headless::ScriptEvent::Kind::Move, finger, x, y); }
void TestGame::up(int finger, float x, float y) { script(platform::headless::ScriptEvent::Kind::Up, finger, x, y); }

// The finger lifts one frame after it lands, so a test needs step(2) to see the whole tap.
void TestGame::tap(float x, float y) {
  down(0, x, y);
  script(platform::headless::ScriptEvent::Kind::Up, 0, x, y, 1);
}

void TestGame::key(platform::Key k) {
  platform::headless::ScriptEvent ev;
  ev.frame = parts_.input->frame() + 1;
  ev.kind = platform::headless::ScriptEvent::Kind::Key;
  ev.key = k;
  parts_.input->add(ev);
}

void TestGame::wheel(int notches) {
  platform::headless::ScriptEvent ev;
  ev.frame = parts_.input->frame() + 1;
  ev.kind = platform::headless::ScriptEvent::Kind::Wheel;
  ev.wheel = notches;
  parts_.input->add(ev);
}

void TestGame::hold(platform::headless::ScriptEvent::Modifier m, bool held) {
  platform::headless::ScriptEvent ev;
  ev.frame = parts_.input->frame() + 1;
  ev.kind = held ? platform::headless::ScriptEvent::Kind::Hold : platform::headless::ScriptEvent::Kind::Release;
  ev.modifier = m;
  parts_.input->add(ev);
}

// The arguments go to the shell as they are, so the caller quotes what needs it. Standard output
// is dropped; `errors` may be null.
int runBinary(const std::string& args, std::string* errors) {
  const auto errFile = freshDirectory("stderr") / "stderr.txt";
  const std::string cmd = std::string(ABC_BINARY) + " " + args + " 2>" + errFile.string() + " >/dev/null";
  const int status = std::system(cmd.c_str());
  if (errors) {
    std::ifstream in(errFile);
    std::stringstream s;
    s << in.rdbuf();
    *errors = s.str();
  }
  // system() returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768.
  // Anything but a normal exit gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Loaded anew for each call and returned by value, so callers share no state.
core::LanguageRecords builtInRecords() {
  core::LanguageRecords records;
  records.load(core::languageFolder(""));
  return records;
}

}  // namespace testing_support
