// A whole game with its baked voices, started into the main menu in a language and then into one of
// the mini-games, with a timeline of what was said (the frame each sound started) and fingers that
// tap and drag in scene units.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session.h"
#include "tests/menu/menu_fixture.h"

namespace games_test {

inline constexpr const char* kLanguages[] = {"en", "es", "ru", "pt"};

struct Said {
  std::string name;
  long frame;   // the frame it started in
  int length;   // frames
};

class MiniGame {
 public:
  MiniGame(const std::string& language, const std::string& scene, bool sound = true)
      : m_({.store = [&](progress::GameProgress& p) {
          p.set("language", language);
          p.set("sound", sound);
        }}) {
    m_.markEvents();
    m_.game().gotoScene(scene);
    m_.step(1);
    seen_ = game().sounds().plays().size();  // what the menu said is not the game's
  }

  engine::Game& game() { return m_.game(); }
  menu_test::MenuGame& menu() { return m_; }
  core::Session& session() { return m_.session(); }
  template <class T>
  T* first() {
    return m_.first<T>();
  }

  // Steps one frame at a time, noting every sound that starts.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      m_.step(1);
      const auto& plays = game().sounds().plays();
      for (; seen_ < plays.size(); ++seen_)
        said_.push_back({plays[seen_].name, static_cast<long>(game().frame()), plays[seen_].lengthFrames});
    }
  }
  // Steps until the predicate holds; false when it did not within `limit` frames.
  template <class P>
  bool stepUntil(P done, int limit = 3000) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      step();
    }
    return done();
  }
  void tap(double x, double y) {
    m_.tap(x, y);
    step(2);
  }
  // A finger goes down at the first point, moves to the second in `steps` frames and lets go
  // unless told to hold.
  void drag(double x1, double y1, double x2, double y2, int steps = 12, bool release = true) {
    m_.t().down(0, static_cast<float>(x1), static_cast<float>(y1));
    step(1);
    for (int k = 1; k <= steps; ++k) {
      m_.t().move(0, static_cast<float>(x1 + (x2 - x1) * k / steps), static_cast<float>(y1 + (y2 - y1) * k / steps));
      step(1);
    }
    if (release) {
      m_.t().up(0, static_cast<float>(x2), static_cast<float>(y2));
      step(1);
    }
  }
  void leaveToMenu() {
    m_.t().back();
    stepUntil([&] { return game().sceneName() == "newMainMenu"; }, 120);
  }

  const std::vector<Said>& said() const { return said_; }
  void forgetSaid() { said_.clear(); }
  std::vector<std::string> saidNames() const {
    std::vector<std::string> out;
    for (const auto& s : said_) out.push_back(s.name);
    return out;
  }
  int timesSaid(const std::string& name) const {
    int n = 0;
    for (const auto& s : said_) n += s.name == name;
    return n;
  }
  // Every voice (sound effects, "snd_…", aside) was heard to its end before the next one began.
  void expectOneVoiceAtATime() const {
    const Said* last = nullptr;
    for (const auto& s : said_) {
      if (s.name.rfind("snd_", 0) == 0) continue;
      if (last) {
        EXPECT_GE(s.frame, last->frame + last->length) << last->name << " is cut by " << s.name;
      }
      last = &s;
    }
  }
  // The "general" events of the visit, as their attributes.
  std::vector<std::string> events() { return m_.events("general"); }

 private:
  menu_test::MenuGame m_;
  std::size_t seen_ = 0;
  std::vector<Said> said_;
};

inline std::string languageName(const testing::TestParamInfo<const char*>& info) { return info.param; }

}  // namespace games_test
