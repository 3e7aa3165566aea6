/*
 * Flips one flag when the squash of obj_btn ends, then pauses or resumes all audio and picks the
 * sprite frame to match.
 */
#include "input/object176.h"

#include "engine/game.h"

namespace input {

void object176::onCreate() {
  setSprite("spr_audio_pause");
  imageSpeed = 0;
  imageIndex = 0;
}

void object176::onUser(int index) {
  if (index != kButtonAction) return;
  paused_ = !paused_;
  if (paused_) {
    game().audio().pauseAll();
    game().log().line("pause audio");
  } else {
    game().audio().resumeAll();
    game().log().line("resume audio");
  }
  imageIndex = paused_ ? 1 : 0;  // frame 1 offers to play again
}

}  // namespace input
