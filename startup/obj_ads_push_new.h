// obj_ads_push_new, the start-up hub: starts the analytics client and the remote configuration
// with its local defaults, has the age-gate controller made, counts the run in "gruns.dat" and
// reads the letter lock from "global.lck" (startupSet). For the whole run it re-reads the remote
// values one frame after start-up and after each completed fetch (timer 3), and restarts the
// parents' corner when the app resumes.
#pragma once
#include "core/run_files.h"
#include "engine/entity.h"

namespace startup {

class obj_ads_push_new : public engine::Entity {
 public:
  static constexpr int kReadRemote = 3;

  int captcha_simple = 1;  // parental-gate variant: 1 reported as "captcha_new", 2 as "captcha_old"
  bool fetch = false;      // a remote fetch completed in this run

  void onCreate() override;
  void onTimer(int index) override;
  void onAsync(const engine::AsyncEvent& event) override;

 private:
  void readRemoteValues();
};

// exitbeforeanim, the run counter and the letter lock; the counter rises once per process.
void startupSet(engine::Game& game);

// The run's hub, or null before start-up.
obj_ads_push_new* startupHub(engine::Game& game);

}  // namespace startup
