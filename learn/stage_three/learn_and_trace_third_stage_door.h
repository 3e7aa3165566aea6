// The door of stage three, in front of the three pictures: six frames from closed (0) to open (5).
// It opens one frame every two frames and, once open, steps behind the pictures and opens the
// turn; it closes the same way, in front of them.
#pragma once
#include "ui/cards/picture_door.h"

namespace learn {

class learnAndTraceThirdStageDoor : public ui::pictureDoor {
 public:
  static constexpr int kOpenTimer = 0, kCloseTimer = 1;
  static constexpr int kFramesPerStep = 2;
  static constexpr double kDepthFront = -5, kDepthBehind = 5;  // the pictures stand at 0

  learnAndTraceThirdStageDoor();
  void onTimer(int index) override;
};

}  // namespace learn
