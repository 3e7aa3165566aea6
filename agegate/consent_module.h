// consentModule: our stand-in for an advertising SDK's consent module. The game carries no
// advertising library, so nothing here leaves the device: the module asks for the age gate when
// the remote setting "age_gate" is 1, offers a consent value to read, and keeps the age it is given.
// It speaks as such a module does, by asynchronous messages "iron_source" with the type "cmp" and
// the action "age_gate" or "consent_get".
#pragma once
#include <string>

#include "engine/game.h"

namespace agegate {

inline constexpr const char* kConsentMessage = "iron_source";
inline constexpr const char* kAgeGateRemoteKey = "age_gate";

class consentModule {
 public:
  explicit consentModule(engine::Game& game) : game_(game) {}

  // Once per frame: the first time, offers the consent value; whenever the remote setting asks for
  // the age gate and it was not asked for in this run, asks for it.
  void poll();
  // The consent value: no personal data is used, since no advertising is ever shown.
  std::string consentValue() const { return "no_personal_data"; }
  void setUserAge(int age) { userAge_ = age; }
  int userAge() const { return userAge_; }  // -1 until the age gate gave one

 private:
  engine::Game& game_;
  bool started_ = false;
  bool asked_ = false;
  int userAge_ = -1;
  void send(const char* action);
};

}  // namespace agegate
