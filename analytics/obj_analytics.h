// obj_analytics: reports the run on its own. At creation "session_numb" and "new_session"; every
// 10 seconds "session"; every 10 seconds in a scene "10_counter" with its name; at each scene start
// "funnel" (enter) and, the first time a scene is ever entered, "discovered"; at each scene end
// "funnel" (end) and "user_flow". One exists per run, from the start scene on.
#pragma once
#include <string>

#include "engine/entity.h"

namespace analytics {

class obj_analytics : public engine::Entity {
 public:
  static constexpr int kSession = 1;
  static constexpr int kMinute = 2;
  static constexpr int kUserFlow = 3;

  std::string sessions = "0";    // this run's number: the text of "gruns.dat"
  int minutes = 1;               // minute of the run
  int room_session_counter = 0;  // scenes entered in this run, the current one included
  int user_flow_timer = 1;       // 1 + whole 10-second periods in the current scene
  int _10sec_timer = 0;          // frames since the current scene started

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onSceneStart() override;
  void onSceneEnd() override;
};

}  // namespace analytics
