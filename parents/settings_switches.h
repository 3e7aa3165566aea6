// The settings screen's switches. Each acts on the press, takes effect at once and is saved at once,
// so a switch flipped before the app is closed stays flipped.
//   configSoundButton      sound on or off; it also reports the visit of the parents' corner
//   configVibrationButton  vibration on or off
//   obj_btn_unlock         the letter lock ("global.lck"): letters open one after another, or all
//   configTracingHelpButton  tracing shows how each letter is written, its way and a cue, or not
#pragma once
#include "input/mtObj.h"

namespace parents {

// A switch whose picture follows its setting one frame after a change (timer 0).
class settingSwitch : public input::mtObj {
 public:
  static constexpr int kRefresh = 0;
  void onTimer(int index) override;

 protected:
  void showState() { imageIndex = frameNow(); }
  virtual int frameNow() = 0;
};

class configSoundButton : public settingSwitch {
 public:
  void onCreate() override;
  void onPressed() override;
  void onSceneStart() override;
  void onSceneEnd() override;

 protected:
  int frameNow() override;
};

class configVibrationButton : public settingSwitch {
 public:
  void onCreate() override;
  void onPressed() override;

 protected:
  int frameNow() override;
};

class obj_btn_unlock : public settingSwitch {
 public:
  void onCreate() override;
  void onPressed() override;

 protected:
  int frameNow() override;
};

class configTracingHelpButton : public settingSwitch {
 public:
  void onCreate() override;
  void onPressed() override;

 protected:
  int frameNow() override;
};

// "first_session" in the first session, "general" otherwise: the second value of the corner's reports.
std::string parentCornerSession(engine::Game& game);

}  // namespace parents
