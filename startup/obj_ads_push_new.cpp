/*
 * The hub runs in two stages: onCreate registers local defaults and starts the remote
 * configuration, and a timer one frame later copies the values into use through readRemoteValues.
 * A completed fetch takes the same path, since onAsync only notes it and sets the timer again. The
 * session's interval and the list of allowed event folders are therefore filled in one place,
 * whichever source the values came from. startupSet does not depend on remote values; it brings
 * the run counter and the letter lock from disk into the session.
 */
#include "startup/obj_ads_push_new.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "analytics/analytics_client.h"
#include "analytics/obj_analytics.h"
#include "analytics/remote_config.h"
#include "analytics/send_event.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "platform/bounded_read.h"
#include "startup/startup_hooks.h"

namespace startup {

namespace {
// Run counters beyond this are damage, not runs; the count starts again.
constexpr double kMostRuns = 1e12;
}  // namespace

void obj_ads_push_new::onCreate() {
  persistent = true;
  visible = false;
  engine::Game& g = game();
  g.service<analytics::AnalyticsClient>().initialise();
  if (auto& hook = startupHooks(g).createAgeGateController) hook(g);
  core::session(g).cur_render = "";
  // No advertising client: nothing is ever shown, and the consent module is the age gate's concern.
  g.service<analytics::AnalyticsClient>().allowed_metrica_folders.clear();
  auto& remote = g.service<analytics::RemoteConfig>();
  // Cleared first so that the defaults built below hold exactly these three; they must all be
  // added before f_build_rem_def is called.
  remote.remote_def.clear();
  analytics::f_add_rem_def(g, "captcha_simple", "1");
  analytics::f_add_rem_def(g, "inter_timeout", "5");
  analytics::f_add_rem_def(g, "enable_metrica", "[]");
  captcha_simple = 1;
  remote.initialise(analytics::f_build_rem_def(g), 0);
  setTimer(kReadRemote, 1);
  startupSet(g);
}

void obj_ads_push_new::onTimer(int index) {
  if (index == kReadRemote) readRemoteValues();
}

void obj_ads_push_new::readRemoteValues() {
  engine::Game& g = game();
  auto& remote = g.service<analytics::RemoteConfig>();
  auto& allowed = g.service<analytics::AnalyticsClient>().allowed_metrica_folders;
  const std::string metrica = remote.getString("enable_metrica");
  g.log().line("enable_metrica: " + metrica);
  const auto list = platform::parseJson(metrica);
  // Emptied before the check, so unreadable text leaves no folder allowed rather than the previous
  // list.
  allowed.clear();
  if (list && list->is_array()) {
    // An entry that is not a string is kept as its JSON text: 7 becomes "7".
    for (const auto& name : *list) allowed.push_back(name.is_string() ? name.get<std::string>() : name.dump());
  } else {
    g.log().line("Error parsing 'enable_metrica' json. Defaulting to empty array.");
  }
  if (const auto v = remote.getNumber("inter_timeout")) {
    // The result stays between 10 and 40: the default 5 gives 30, 0 gives 5 and is raised to 10,
    // and 8 gives 45 and is lowered to 40.
    core::session(g).inter_timeout = std::clamp(*v * 5 + 5, 10.0, 40.0);
    analytics::send_event(g, "Received_remote", "abtest_inter_timeout", *v);
    const auto* stats = g.first<analytics::obj_analytics>();
    if (stats && core::_real(stats->sessions) == 1) {
      // A first session can report twice, once for the local default and once after a fetch; the
      // extra "default" level tells them apart.
      if (fetch) analytics::send_event(g, "Received_remote_first_launch", "abtest_inter_timeout", *v);
      else analytics::send_event(g, "Received_remote_first_launch", "abtest_inter_timeout", "default", *v);
    }
  }
}

void obj_ads_push_new::onAsync(const engine::AsyncEvent& event) {
  engine::Game& g = game();
  if (g.service<analytics::RemoteConfig>().handle(event)) return;
  if (event.kind != engine::AsyncKind::Notification) return;
  if (event.name == analytics::kRemoteNotification && event.number("fetch") == 1) {
    const double variant = core::f_real(analytics::f_GetRemote(g, "captcha_simple"));
    // Digits beyond any variant are damage; the first variant holds then.
    captcha_simple = variant <= 1000 ? static_cast<int>(variant) : 1;
    fetch = true;
    setTimer(kReadRemote, 1);
  } else if (event.name == "afterResume" && g.sceneName() == "pc_andr") {
    core::room_goter(g, "pc_andr");
  }
}

void startupSet(engine::Game& game) {
  core::Session& s = core::session(game);
  s.exitbeforeanim = 0;
  double runs = core::_real(core::read_file(game, core::kRunCounterFile));
  // NaN would pass the comparison with kMostRuns, so it needs the isfinite test.
  if (!std::isfinite(runs) || runs > kMostRuns) {
    game.log().line(std::string(core::kRunCounterFile).append(" holds no sensible count; counting from 0"));
    runs = 0;
  }
  // With 7 on disk the first call writes 8; a later call in the same process reads 8 and writes 8
  // again.
  if (!s.gruns_up) {
    runs += 1;
    s.gruns_up = true;
  }
  core::write_file(game, core::kRunCounterFile, static_cast<long long>(runs));
  if (game.storage().exists(core::kLetterLockFile)) {
    s.lck = core::_real(core::read_file(game, core::kLetterLockFile)) != 0;
  } else {
    s.lck = true;
    core::write_file(game, core::kLetterLockFile, "1");
  }
}

obj_ads_push_new* startupHub(engine::Game& game) { return game.first<obj_ads_push_new>(); }

}  // namespace startup
