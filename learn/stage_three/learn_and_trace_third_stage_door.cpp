/*
 * Each timer run moves the door one frame and arms the same timer again, until the door is fully
 * open or shut. Only the run after the last opening frame clears pictureSelected, so presses made
 * while it slides don't count.
 */
#include "learn/stage_three/learn_and_trace_third_stage_door.h"

#include "art/learn_art.h"
#include "learn/stage_three/third_stage_state.h"

namespace learn {

learnAndTraceThirdStageDoor::learnAndTraceThirdStageDoor() : pictureDoor(art::kDoor, kDepthFront) {}

void learnAndTraceThirdStageDoor::onTimer(int index) {
  if (index == kOpenTimer) {
    setDepth(kDepthFront);
    if (!isOpen()) {
      openOneFrame();
      setTimer(kOpenTimer, kFramesPerStep);
    } else {
      setDepth(kDepthBehind);
      thirdStage(game()).pictureSelected = false;
    }
  } else if (index == kCloseTimer) {
    setDepth(kDepthFront);
    if (!isShut()) {
      shutOneFrame();
      setTimer(kCloseTimer, kFramesPerStep);
    }
  }
}

}  // namespace learn
