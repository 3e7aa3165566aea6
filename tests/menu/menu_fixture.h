// A whole game started into its main menu, with the store and markers set up beforehand, every
// event of the menu screens allowed and the sounds decoded from the baked content.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <string>
#include <vector>

#include "analytics/analytics_client.h"
#include "analytics/remote_config.h"
#include "core/session.h"
#include "progress/progress_store.h"
#include "progress/protected_map.h"
#include "tests/support/test_game.h"

namespace menu_test {

using testing_support::TestGame;

inline constexpr const char* kMenuEvents =
    R"(["start_session","first_session_start_session","language_selection","first_session_main_menu","general"])";

struct MenuOptions {
  std::string deviceLanguage = "en";
  int width = 1024, height = 576;
  bool langChosen = true;                                    // the first run's choice is over
  std::function<void(progress::GameProgress&)> store = nullptr;  // changes to the store as start-up left it
  std::function<void(core::Session&)> session = nullptr;
  bool realHttp = false;  // curl against a loopback server instead of fixtures
  std::string allowedEvents = kMenuEvents;  // the remote allow-list, a JSON list of event names
  std::filesystem::path seedFrom{};         // start from a copy of this data folder (a restart)
  std::string remoteConfig{};               // a JSON object the remote configuration reads at start
  std::function<void(TestGame&)> setup = nullptr;  // before the menu is entered
  bool draw = false;  // every step draws through the software renderer
  std::string microphoneFile{};  // a WAV file heard as the microphone; empty: no microphone
};

class MenuGame {
 public:
  explicit MenuGame(MenuOptions o = {})
      : t_({.width = o.width, .height = o.height, .deviceLanguage = o.deviceLanguage, .decodeSounds = true, .draw = o.draw, .setupGame = true, .realHttp = o.realHttp, .microphoneFile = o.microphoneFile}) {
    if (!o.seedFrom.empty())
      std::filesystem::copy(o.seedFrom, t_.dir(), std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
    core::FlatMap remote{{"enable_metrica", o.allowedEvents}};
    if (!o.remoteConfig.empty()) {
      const auto values = nlohmann::json::parse(o.remoteConfig);
      for (const auto& [key, value] : values.items()) remote[key] = value.get<std::string>();
    }
    std::ofstream(t_.dir() / analytics::kRemoteStoreFile, std::ios::binary) << progress::encodeProtectedMap(remote);
    if (o.langChosen) {
      std::ofstream(t_.dir() / "lang.chosen") << "1";
      std::ofstream(t_.dir() / "frst.dat");
    }
    t_->startScene("rm_start");
    auto& p = progress();
    if (o.seedFrom.empty()) p.set("sound", true);  // a restart keeps what the last run stored
    if (o.store) o.store(p);
    if (o.session) o.session(core::session(t_.game()));
    if (o.setup) o.setup(t_);
    t_.step(1);  // the menu is entered at the end of the first frame
  }

  TestGame& t() { return t_; }
  engine::Game& game() { return t_.game(); }
  progress::GameProgress& progress() { return progress::gameProgress(t_.game()); }
  core::Session& session() { return core::session(t_.game()); }
  void step(int frames = 1) { t_.step(frames); }
  void tap(double x, double y) { t_.tap(static_cast<float>(x), static_cast<float>(y)); }
  void back() { t_.back(); }
  const std::string& scene() { return t_->sceneName(); }

  // Reported events of one name since the last mark, as their attribute text.
  std::vector<std::string> events(const std::string& name) {
    std::vector<std::string> out;
    const auto& all = t_->service<analytics::AnalyticsClient>().reported();
    for (std::size_t i = mark_; i < all.size(); ++i)
      if (all[i].name == name) out.push_back(all[i].attributes);
    return out;
  }
  bool reported(const std::string& name, const std::string& attributes) {
    auto all = events(name);
    return std::find(all.begin(), all.end(), attributes) != all.end();
  }
  void markEvents() { mark_ = t_->service<analytics::AnalyticsClient>().reported().size(); }
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& p : t_->sounds().plays()) out.push_back(p.name);
    return out;
  }
  int playCount(const std::string& name) {
    auto all = played();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
  }
  void clearPlays() { t_->sounds().clearPlays(); }
  bool logged(const std::string& fragment) {
    for (const auto& l : t_->log().lines())
      if (l.find(fragment) != std::string::npos) return true;
    return false;
  }
  bool stored(const std::string& file) { return t_.storage().exists(file); }

  template <class T>
  T* first() {
    return t_->first<T>();
  }
  template <class T>
  int count() {
    return t_->count<T>();
  }

 private:
  TestGame t_;
  std::size_t mark_ = 0;
};

// Where the main menu's buttons stand.
inline constexpr double kModeY = 84;
inline constexpr double kTraceX = 276, kReviewX = 444, kPlayX = 612, kGuessX = 780;
inline constexpr double kParentsX = 942, kParentsY = 68;
inline constexpr double kCentreX = 512, kCardsY = 278, kStripY = 500;

}  // namespace menu_test
