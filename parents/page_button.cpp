/*
 * Plays the click, then runs the action if one was given.
 */
#include "parents/page_button.h"

#include "audio/sound_playback.h"

namespace parents {

void pageButton::onPressed() {
  audio::playClick(game());
  if (action_) action_();
}

}  // namespace parents
