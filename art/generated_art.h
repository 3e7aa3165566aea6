// Registers the art this folder draws itself: the letter sprites of every alphabet and the few
// buttons of the audio subsystem ("spr_audio_pause": frame 0 pause, frame 1 play).
#pragma once
#include "engine/game.h"

namespace art {

void addGeneratedArt(engine::Game& game);

}  // namespace art
