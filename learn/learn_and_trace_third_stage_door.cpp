/*
 * Steps the door's frames by timer, one per kFramesPerStep, starting from whichever frame it
 * shows.
 */
#include "learn/learn_and_trace_third_stage_door.h"

#include "art/learn_art.h"
#include "learn/third_stage_state.h"

namespace learn {

void learnAndTraceThirdStageDoor::onCreate() {
  setSprite(art::kDoor);
  imageSpeed = 0;
  imageIndex = 0;
  setDepth(kDepthFront);
}

void learnAndTraceThirdStageDoor::onTimer(int index) {
  if (index == kOpenTimer) {
    setDepth(kDepthFront);
    if (frame() < kOpenFrame) {
      imageIndex = frame() + 1;
      setTimer(kOpenTimer, kFramesPerStep);
    } else {
      // Only a fully open door goes behind the pictures and clears pictureSelected, so no choice
      // is freed while it still moves.
      setDepth(kDepthBehind);
      thirdStage(game()).pictureSelected = false;
    }
  } else if (index == kCloseTimer) {
    setDepth(kDepthFront);
    if (frame() > 0) {
      imageIndex = frame() - 1;
      setTimer(kCloseTimer, kFramesPerStep);
    }
  }
}

}  // namespace learn
