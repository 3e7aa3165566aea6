#include "app/runner.h"

#include <SDL.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "analytics/analytics_client.h"
#include "app/backup_command.h"
#include "app/game_setup.h"
#include "app/install_paths.h"
#include "art/catalogue.h"
#include "art/content_sheet.h"
#include "content/alphabet.h"
#include "content/pack_words.h"
#include "core/language_records.h"
#include "engine/frame_clock.h"
#include "languages/packs/pack_content.h"
#include "menu/start_pictures.h"
#include "platform/backends.h"
#include "platform/bounded_read.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_renderer.h"
#include "progress/progress_store.h"
#include "tracing/strokes/trace_sheet.h"

namespace app {

namespace {

bool writeScreenshot(engine::Game& game, const std::string& file) {
  const platform::Image shot = game.screenshot();
  if (!game.renderer().savePng(shot, file)) {
    game.log().line("cannot write screenshot " + file);  // the run ends saying so
    return false;
  }
  return true;
}

// The files of what the menu first shows, read ahead once the window is open. The alphabet is a first
// run's: a settings file choosing another one costs only the reading.
std::vector<std::string> startPictureFiles(const core::LanguageRecords& records, const std::string& contentDir,
                                           const std::string& deviceLanguage) {
  std::vector<std::string> files;
  for (const auto& [name, frame] :
       menu::startPictures(records, progress::firstRunLanguage(records, deviceLanguage), true))
    if (std::string file = art::Catalogue::fileOf(contentDir, name, frame); !file.empty()) files.push_back(file);
  return files;
}

// A headless run's own storage when none is named, gone when the run ends: runs never see each
// other's progress, so a scripted run plays the same every time.
class RunFolder {
 public:
  std::string make() {
    std::string pattern = (std::filesystem::temp_directory_path() / "abecedary-headless-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }

 private:
  std::string path_;
};

// Waits out the rest of the frame so the game runs at its frame rate.
void pace(Uint64& next, int fps) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  next += freq / static_cast<Uint64>(fps);
  const Uint64 now = SDL_GetPerformanceCounter();
  if (now + freq / 4 < next || now > next + freq / 4) next = now;  // resync after a stall
  else if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
}

// A built-in language's sheet, or a pack's drawn from its download in the data folder; false
// (and a message) for a pack that is not there.
bool startSheet(engine::Game& game, const std::string& code) {
  if (!content::isBuiltIn(game, code)) {
    languages::usePackWords(game, code);
    if (content::packWords(game).code.empty()) {
      std::fprintf(stderr, "abecedary: no %s pack in the data folder: download it, or copy its files into %s/\n",
                   code.c_str(), code.c_str());
      return false;
    }
    languages::addPackPictures(game);
  }
  art::startContentSheet(game, code);
  return true;
}

}  // namespace

int run(const Options& o) {
  if (!o.exportFile.empty() || !o.importFile.empty()) return runBackupCommand(o);
  std::vector<platform::headless::ScriptEvent> script;
  if (!o.script.empty()) {
    const auto text = platform::readRegularFile(o.script, platform::kScriptCap);
    if (!text.bytes) {
      std::fprintf(stderr, "abecedary: cannot read script %s: %s\n", o.script.c_str(), text.error.c_str());
      return 2;
    }
    auto parsed = platform::headless::parseScript(*text.bytes);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "abecedary: script %s, %s\n", o.script.c_str(), parsed.error.c_str());
      return 2;
    }
    script = std::move(parsed.events);
    for (const auto& e : script)
      if (e.kind == platform::headless::ScriptEvent::Kind::Screenshot)
        if (const std::string fault = outputFileFault("script " + o.script + ", screenshot", e.file); !fault.empty()) {
          std::fprintf(stderr, "abecedary: %s\n", fault.c_str());
          return 2;
        }
  }

  RunFolder runFolder;  // outlives the game, which writes into it until its end
  platform::Backend backend;
  platform::Platform plat;
  platform::headless::ScriptInput* scriptInput = nullptr;
  engine::Log* logSink = nullptr;
  auto log = [&logSink](const std::string& line) {
    if (logSink) logSink->line(line);
  };
  // The contact sheet is one tall scene, drawn at its own size unless a size was asked for.
  const bool sheet = !o.contentSheet.empty() || !o.traceSheet.empty();
  const std::string contentDir = o.contentDir.empty() ? defaultContentDir() : o.contentDir;
  // Read once: the window's read-ahead asks them which pictures the menu first shows, then the game
  // keeps them.
  core::LanguageRecords records;
  records.load(core::languageFolder(contentDir));
  const bool defaultSize = o.windowW == Options{}.windowW && o.windowH == Options{}.windowH;
  const int width = sheet && defaultSize ? art::kSheetWidth : o.windowW;
  const int height = sheet && defaultSize ? art::kSheetHeight : o.windowH;
  if (o.headless) {
    platform::HeadlessOptions h;
    h.width = width, h.height = height;
    h.dataDir = o.dataDir.empty() ? runFolder.make() : o.dataDir;
    if (h.dataDir.empty()) {
      std::fprintf(stderr, "abecedary: cannot make a temporary folder for the run's progress\n");
      return 1;
    }
    h.deviceLanguage = o.deviceLanguage.empty() ? "en" : o.deviceLanguage;
    h.realHttp = true;
    h.script = std::move(script);
    h.microphoneFile = o.microphone;
    scriptInput = backend.makeHeadless(h, plat).input;
  } else {
    platform::WindowOptions w;
    w.width = sheet && defaultSize ? art::kSheetWidth / 2 : width;
    w.height = sheet && defaultSize ? art::kSheetHeight / 2 : height;
    w.fullscreen = o.fullscreen;
    w.dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    w.deviceLanguage = o.deviceLanguage, w.log = log;
    w.microphoneFile = o.microphone;
    if (!sheet)
      w.startPictures = [&](const std::string& language) { return startPictureFiles(records, contentDir, language); };
    if (!o.script.empty()) w.script = &script;
    std::string error;
    if (!backend.makeWindowed(w, plat, error)) {
      std::fprintf(stderr, "abecedary: %s\n", error.c_str());
      return 1;
    }
    scriptInput = dynamic_cast<platform::headless::ScriptInput*>(plat.input.get());
  }

  engine::GameConfig config;
  config.seed = o.seed;
  engine::Game game(plat, config);
  logSink = &game.log();
  if (!o.log.empty())
    game.log().toFile(o.log);
  else if (o.verbose)
    game.log().toStderr();
  if (auto* r = dynamic_cast<platform::sdl::SdlRenderer*>(plat.renderer.get())) game.log().line("renderer: " + r->driverName());
  game.sounds().recordPlays(o.headless);

  core::AppConfig appConfig;
  appConfig.contentDir = contentDir;
  game.log().line("content: " + appConfig.contentDir);
  appConfig.eventsFile = o.events;
  appConfig.server = o.server;
  appConfig.remoteConfig = o.remoteConfig;
  appConfig.headless = o.headless;
  appConfig.strokesDir = o.strokesDir;
  setupGame(game, appConfig, std::move(records));
  if (!o.traceSheet.empty())
    tracing::startTraceSheet(game, o.traceSheet);
  else if (!sheet)
    game.startScene(kFirstScene);
  else if (!startSheet(game, o.contentSheet))
    return 1;

  const bool wait = !o.headless && !o.fast;
  const long lastFrame = sheet && o.headless && o.frames < 0 ? 2 : o.frames;  // a sheet needs one drawn frame
  // On screen, logic steps by the time that passed; headless and fast runs step once a frame.
  engine::FrameClock clock(game.fps());
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter(), last = next;
  bool shown = false;
  std::string unwritten;  // the first of the script's screenshots that could not be written
  for (long frame = 0; game.running() && !game.os().quitRequested(); ++frame) {
    if (lastFrame > 0 && frame >= lastFrame) break;
    const bool pastStart = game.sceneName() != kFirstScene;  // the start scene only leads to the menu
    int steps = 1;
    if (wait) {
      const Uint64 now = SDL_GetPerformanceCounter();
      steps = clock.advance(static_cast<double>(now - last) / freq);
      last = now;
    }
    for (int s = 0; s < steps; ++s) game.step(s + 1 == steps);
    // The start scene draws nothing: the menu's first frame follows at once, not a frame later.
    const bool leftStart = !pastStart && game.sceneName() != kFirstScene;
    if (leftStart) clock.restart();
    if (!shown && pastStart && !game.lastDrawnRects().empty()) {
      // Wall-clock time, so that scripts/perf can tell how long the start took from outside.
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::system_clock::now().time_since_epoch());
      game.log().line("first frame presented " + std::to_string(ms.count()));
      shown = true;
    }
    if (scriptInput)
      for (const auto& file : scriptInput->takeScreenshotsDue())
        if (!writeScreenshot(game, file) && unwritten.empty()) unwritten = file;
    if (wait && !leftStart) pace(next, game.fps());
  }
  // What the run was asked to leave behind and could not is a failure, not a quiet success.
  if (!o.screenshot.empty() && !writeScreenshot(game, o.screenshot)) unwritten = o.screenshot;
  if (!unwritten.empty()) {
    std::fprintf(stderr, "abecedary: cannot write screenshot %s\n", unwritten.c_str());
    return 1;
  }
  if (game.service<analytics::AnalyticsClient>().eventsFileFailed()) {
    std::fprintf(stderr, "abecedary: cannot write the events to %s\n", o.events.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
