/*
 * Posts the consent messages from a per-frame poll, with two flags that let each go out once per
 * module object.
 */
#include "agegate/consent_module.h"

#include "analytics/remote_config.h"
#include "core/helpers.h"

namespace agegate {

void consentModule::send(const char* action) {
  engine::AsyncEvent message;
  message.name = kConsentMessage;
  message.values = {{"type", "cmp"}, {"action", action}};
  game_.postAsync(std::move(message));
}

void consentModule::poll() {
  if (!started_) {
    started_ = true;
    send("consent_get");
  }
  // The setting is read again on later frames until it is 1, so a value that changes during the
  // run still brings up the gate.
  if (asked_) return;
  if (core::_real(game_.service<analytics::RemoteConfig>().getString(kAgeGateRemoteKey)) == 1) {
    asked_ = true;
    send("age_gate");
  }
}

}  // namespace agegate
