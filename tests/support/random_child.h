// A small child let loose on the whole game, shared by the long benchmark and the quick test: random
// taps, long holds, several fingers at once and the back key, with the real voices. It counts what
// must never happen to such a child: progress cleared, the parents' corner entered other than
// through a solved gate, and two voices speaking at once (music and effects under a voice are
// allowed).
#pragma once
#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/game_setup.h"
#include "core/app_config.h"
#include "engine/game.h"
#include "parents/gate/obj_captcha.h"
#include "platform/backends.h"
#include "platform/file_storage.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/script.h"

namespace random_child {

using platform::headless::ScriptEvent;

// What the child does: mostly taps anywhere, some long holds (the Parents button's among them),
// now and then two or three fingers together and the back key.
inline std::vector<ScriptEvent> childScript(unsigned seed, long frames) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(0, 1024), y(0, 576), chance(0, 1);
  std::vector<ScriptEvent> out;
  auto finger = [&](long frame, ScriptEvent::Kind kind, int id, float fx, float fy) {
    ScriptEvent e;
    e.frame = frame, e.kind = kind, e.finger = id, e.x = fx, e.y = fy;
    out.push_back(e);
  };
  for (long f = 10; f < frames;) {
    const float c = chance(rng);
    if (c < 0.70f) {  // a tap
      const float tx = x(rng), ty = y(rng);
      finger(f, ScriptEvent::Kind::Down, 0, tx, ty);
      finger(f + 1, ScriptEvent::Kind::Up, 0, tx, ty);
      f += 2 + static_cast<long>(chance(rng) * 40);
    } else if (c < 0.85f) {  // a hold, often on the top right corner where the Parents button is
      const bool corner = chance(rng) < 0.5f;
      const float tx = corner ? 900 + chance(rng) * 100 : x(rng), ty = corner ? 20 + chance(rng) * 100 : y(rng);
      const long hold = 30 + static_cast<long>(chance(rng) * 120);
      finger(f, ScriptEvent::Kind::Down, 0, tx, ty);
      finger(f + hold / 2, ScriptEvent::Kind::Move, 0, tx + (chance(rng) - 0.5f) * 60, ty);
      finger(f + hold, ScriptEvent::Kind::Up, 0, tx, ty);
      f += hold + 2;
    } else if (c < 0.95f) {  // several fingers at once
      const int n = 2 + static_cast<int>(chance(rng) * 2);
      std::vector<std::pair<float, float>> at;
      for (int k = 0; k < n; ++k) at.emplace_back(x(rng), y(rng)), finger(f, ScriptEvent::Kind::Down, k, at[k].first, at[k].second);
      const long hold = 3 + static_cast<long>(chance(rng) * 30);
      for (int k = 0; k < n; ++k) finger(f + hold, ScriptEvent::Kind::Up, k, at[k].first, at[k].second);
      f += hold + 2;
    } else {  // the back key
      ScriptEvent e;
      e.frame = f, e.kind = ScriptEvent::Kind::Key, e.key = platform::Key::Back;
      out.push_back(e);
      f += 5 + static_cast<long>(chance(rng) * 60);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return out;
}

// A spoken sound: a prompt, a letter's name or a picture's word. Effects, fanfares and loops are
// named "snd_", except the Russian prompts that stand in for two others.
inline bool isVoice(const std::string& path) {
  const std::string name = std::filesystem::path(path).stem().string();
  return !name.starts_with("snd_") || name.starts_with("snd_ru_");
}

struct Findings {
  int cleared = 0, enteredUngated = 0, entered = 0, overlapFrames = 0;
  std::set<std::string> overlapping;  // "a + b" of the voices that met
};

// One run of the game on the child's data folder, until it quits or the frames are used up.
inline long playOneRun(const std::filesystem::path& dir, unsigned seed, long frames, Findings& found) {
  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessOptions o;
  o.dataDir = dir.string();
  o.script = childScript(seed, frames);
  o.durableWrites = false;
  const platform::HeadlessParts parts = backend.makeHeadless(o, plat);
  engine::GameConfig config;
  config.draw = false;
  engine::Game game(plat, config);
  game.log().quiet(true);
  core::AppConfig app;
  app.contentDir = ABC_CONTENT_DIR;
  app.headless = true;
  app::setupGame(game, app);
  game.rng().seed(seed);
  game.startScene(app::kFirstScene);
  std::size_t logSeen = 0, firstLive = 0;
  bool gateBefore = false;
  std::string sceneBefore;
  long frame = 0;
  for (; frame < frames && game.running(); ++frame) {
    game.step(false);
    const auto& lines = game.log().lines();
    for (; logSeen < lines.size(); ++logSeen) found.cleared += lines[logSeen] == "progress cleared";
    const std::string& scene = game.sceneName();
    if (scene == "pc_andr" && sceneBefore != "pc_andr") {
      ++found.entered;
      if (!gateBefore) ++found.enteredUngated;
    }
    gateBefore = parents::openGate(game) != nullptr;
    sceneBefore = scene;
    // The voices playing at the end of the frame.
    const auto& played = parts.audio->played();
    std::vector<std::string> speaking;
    while (firstLive < played.size() && !parts.audio->isPlaying(static_cast<int>(firstLive)) &&
           played[firstLive].startMicros + 60'000'000 < plat.os->micros())
      ++firstLive;  // nothing plays a minute: the scan starts later
    for (std::size_t v = firstLive; v < played.size(); ++v)
      if (parts.audio->isPlaying(static_cast<int>(v)) && isVoice(played[v].path))
        speaking.push_back(std::filesystem::path(played[v].path).stem().string());
    if (speaking.size() >= 2) {
      ++found.overlapFrames;
      std::sort(speaking.begin(), speaking.end());
      found.overlapping.insert(speaking[0] + " + " + speaking[1]);
    }
  }
  if (parts.storage) parts.storage->finishWrites();
  return std::max(frame, 1L);
}

// A child who quits (the exit window's leave button) starts the game again, as children do.
inline void playOneChild(unsigned seed, long totalFrames, Findings& found) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("abc-child-" + std::to_string(::getpid()) + "-child-" + std::to_string(seed));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (long left = totalFrames, run = 0; left > 0; ++run)
    left -= playOneRun(dir, seed * 1000 + static_cast<unsigned>(run), left, found);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace random_child
