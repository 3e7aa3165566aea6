// A headless game holding the learn-and-trace course on its own: a fresh store, the course's scenes
// and art, a stand-in main menu, word pictures drawn by the test and sounds that are silent WAV
// files of lengths the test chooses (a sound the test did not write is missing and lasts 1 frame).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics/analytics_client.h"
#include "art/catalogue.h"
#include "art/generated_art.h"
#include "art/learn_art.h"
#include "art/menu_art.h"
#include "core/session.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_scenes.h"
#include "progress/progress_store.h"
#include "tests/support/silent_wav.h"
#include "tests/support/test_game.h"
#include "tracing/board/room_trace_letter_scene.h"

namespace learn_testing {

using testing_support::silentWav;

struct CourseOptions {
  bool draw = false;
  unsigned seed = 1;
  int width = 1024, height = 576;
  std::string language = "en";
  std::string languageFolder = {};  // records (and their tables) this game reads besides the built-in ones
};

class CourseGame {
 public:
  explicit CourseGame(CourseOptions o = {}) : game_(options(o)), content_(testing_support::freshDirectory("content")) {
    std::filesystem::create_directories(content_ / "sounds");
    auto& g = game();
    if (!o.languageFolder.empty()) core::languageRecords(g).load(o.languageFolder);
    g.service<art::Catalogue>().install(content_.string());
    art::addGeneratedArt(g);
    art::addMenuArt(g);
    art::addLearnArt(g);
    // Any word picture: a plain square, so that pictures have a size without the baked content.
    g.service<art::Catalogue>().addGenerator(
        [](engine::Game&, const std::string& name) -> std::unique_ptr<engine::Sprite> {
          if (!name.starts_with("spr_picture_")) return nullptr;
          platform::Image img;
          img.w = img.h = 128;
          img.pixels.assign(128 * 128, 0xFF3080F0u);
          return engine::Sprite::fromImages(name, {img}, 64, 64);
        });
    g.addScene({"newMainMenu", 1024, 576, nullptr});
    tracing::registerTraceLetterScene(g);
    learn::registerLearnAndTraceScenes(g);
    progress::clearMainSettings(g);
    for (const std::string& code : progress::storeAlphabets(g)) progress::clearProgressSettings(g, code);
    settings().set("language", o.language);
    session().language = o.language;
    settings().set("startCounter", 2);
    auto& allowed = g.service<analytics::AnalyticsClient>().allowed_metrica_folders;
    for (const char* name : {"en", "es", "ru", "pt", "first_session_en", "first_session_es", "first_session_ru",
                             "start_session", "first_session"})
      allowed.push_back(name);
    g.startScene("newMainMenu");
  }

  engine::Game& game() { return game_.game(); }
  engine::Game* operator->() { return &game_.game(); }
  testing_support::TestGame& test() { return game_; }
  progress::GameProgress& settings() { return progress::gameProgress(game()); }
  core::Session& session() { return core::session(game()); }
  progress::LetterProgress& letter(int n) { return *settings().letter(session().language, n); }
  void step(int frames = 1) { game_.step(frames); }
  void tap(double x, double y) { game_.tap(static_cast<float>(x), static_cast<float>(y)); }
  void down(double x, double y) { game_.down(0, static_cast<float>(x), static_cast<float>(y)); }
  void up(double x, double y) { game_.up(0, static_cast<float>(x), static_cast<float>(y)); }

  // A sound asset, `frames` long at 60 frames a second.
  void sound(const std::string& name, int frames) {
    std::ofstream(content_ / "sounds" / (name + ".wav"), std::ios::binary) << silentWav(frames / 60.0);
  }
  // Letter n gets this many medals (from slot 1 up) and this status.
  void setMedals(int n, int count, progress::LetterStatus status) {
    auto& l = letter(n);
    l.status = status;
    for (int j = 1; j <= 10; ++j) l.medal[j] = j <= count ? 1 : 0;
  }
  int medals(int n) { return letter(n).medalCount(); }
  learn::learnAndTraceController& router() { return learn::router(game()); }

  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& p : game().sounds().plays()) out.push_back(p.name);
    return out;
  }
  int timesPlayed(const std::string& name) {
    int n = 0;
    for (const auto& p : game().sounds().plays()) n += p.name == name;
    return n;
  }
  void clearPlays() { game().sounds().clearPlays(); }
  // Reported events as "name attributes".
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const auto& e : game().service<analytics::AnalyticsClient>().reported())
      out.push_back(e.name + " " + e.attributes);
    return out;
  }
  // Steps until the predicate holds (at most `limit` frames); the frames it took, or -1.
  template <class P>
  int stepUntil(P done, int limit = 2000) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      step();
    }
    return -1;
  }

 private:
  testing_support::TestGame game_;
  std::filesystem::path content_;
  static testing_support::TestGameOptions options(const CourseOptions& o) {
    testing_support::TestGameOptions t;
    t.decodeSounds = true;
    t.draw = o.draw;
    t.seed = o.seed;
    t.width = o.width, t.height = o.height;
    return t;
  }
};

}  // namespace learn_testing
