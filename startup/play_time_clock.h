// playTimeClock: counts the frames the game runs in the foreground and adds each whole minute to
// the play record; lives for the whole run.
#pragma once
#include "engine/entity.h"

namespace startup {

class playTimeClock : public engine::Entity {
 public:
  void onCreate() override;
  void onStep() override;
  void onAsync(const engine::AsyncEvent& event) override;

 private:
  int frames_ = 0;
  bool away_ = false;
};

}  // namespace startup
