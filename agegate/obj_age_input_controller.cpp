/*
 * Decides when the age gate's page appears and reports the consent value. Each frame it polls the
 * consent module, whose messages come back through onAsync: "age_gate" moves show_age_window from
 * 0 to 1, and "consent_get" leads to the report. While the state is 1, entering the menu starts
 * the timer that opens the page and sets 2. The object is persistent, so this state outlives scene
 * changes.
 */
#include "agegate/obj_age_input_controller.h"

#include "agegate/consent_module.h"
#include "analytics/send_event.h"
#include "core/helpers.h"
#include "core/ini.h"
#include "engine/game.h"

namespace agegate {

namespace {
int onIniValue(void* user, const char* section, const char* name, const char* value) {
  if (std::string_view(section) == "consent" && std::string_view(name) == "init") *static_cast<bool*>(user) = core::_real(value) != 0;
  return 1;
}

// A missing file, or one without a nonzero init under [consent], counts as not yet reported.
bool consentReported(engine::Game& game) {
  const auto text = game.storage().read(kConsentFile);
  bool init = false;
  if (text) core::parseIni(*text, onIniValue, &init);
  return init;
}
}  // namespace

void obj_age_input_controller::onCreate() {
  persistent = true;
  visible = false;
  show_age_window = 0;
}

void obj_age_input_controller::onBeginFrame() { game().service<consentModule>().poll(); }

void obj_age_input_controller::onAsync(const engine::AsyncEvent& event) {
  if (event.kind != engine::AsyncKind::Notification || event.name != kConsentMessage) return;
  const auto type = event.values.find("type"), action = event.values.find("action");
  if (type == event.values.end() || type->second != "cmp" || action == event.values.end()) return;
  if (action->second == "age_gate") {
    if (show_age_window != 0) return;
    show_age_window = 1;
    // Already in the menu: no entry is coming to wait for.
    if (game().sceneName() == NameRoomMenu) setTimer(kShowPage, kShowDelay);
  } else if (action->second == "consent_get") {
    reportConsentOnce();
  }
}

void obj_age_input_controller::reportConsentOnce() {
  auto& g = game();
  if (consentReported(g)) return;
  analytics::send_event(g, "ads_counter", "consent", g.service<consentModule>().consentValue());
  // The file is the only record that the report was made; if it is not written, the next run
  // reports again.
  core::writeTextFile(g, kConsentFile, "[consent]\ninit=1\n");
}

void obj_age_input_controller::onSceneStart() {
  if (show_age_window != 1) return;
  setTimer(kShowPage, game().sceneName() == NameRoomMenu ? kShowDelay : -1);
}

void obj_age_input_controller::onTimer(int index) {
  if (index != kShowPage || show_age_window != 1) return;
  // Set before the scene changes, so that the return to the main menu after the gate finds state 2
  // and starts no second timer.
  show_age_window = 2;
  game().gotoScene("rm_age_input");
}

void createAgeGateController(engine::Game& game) { game.create<obj_age_input_controller>(0, 0); }

}  // namespace agegate
