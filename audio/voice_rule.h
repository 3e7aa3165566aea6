// The one rule every voice obeys: a voice asked for again while it plays is not started again, so a
// word is never doubled nor cut; leaving a scene stops the voices started in it. A voice started
// while a scene change is pending (the parents' corner's welcome) belongs to the coming scene.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace audio {

struct VoiceRule {
  struct Voice {
    std::string name;
    platform::VoiceId id = -1;
    std::uint64_t ends = 0;  // frame
    bool forComingScene = false;
  };
  std::vector<Voice> voices;
  bool watchingScenes = false;
};

// Starts the voice `name` of `frames` frames with `start`, unless it still plays. Either way the
// frames left until it ends, so the caller's next step waits for it; -1 when `frames` is -1.
int startVoice(engine::Game& game, const std::string& name, int frames,
               const std::function<platform::VoiceId()>& start);
// Whether the voice `name` still plays.
bool voicePlaying(engine::Game& game, const std::string& name);
// Whether any voice still plays.
bool anyVoicePlaying(engine::Game& game);
// Frames until every voice started so far has ended; 0 when none plays.
int framesUntilVoicesEnd(engine::Game& game);
// Stops every voice (the clicks, loops and music stay).
void stopVoices(engine::Game& game);

}  // namespace audio
