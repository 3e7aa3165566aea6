// The audio pause button: each completed press pauses every playing sound, or resumes them.
#pragma once
#include "input/obj_btn.h"

namespace input {

class object176 : public obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace input
