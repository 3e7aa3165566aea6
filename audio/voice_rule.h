// The one rule every voice obeys, so two voices never speak at once:
// - a voice asked for again while it plays (or waits) is not started again: never doubled, never cut;
// - a voice asked for while another speaks waits for it, and at most one voice waits: a later
//   request takes the waiting place, except that a child's tap never takes it from a scene's
//   script, and a tap's word asked while a scripted voice speaks or waits is dropped, so tapping
//   never puts off what the scene says next;
// - leaving a scene stops the voices started in it. A voice started while a scene change is
//   pending (the parents' corner's welcome) belongs to the coming scene.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace audio {

// Who asks for a voice: the scene's script (prompts, praise, instructions) or a child's tap (the
// word of a letter or picture touched).
enum class Asker { Script, Tap };

struct VoiceRule {
  struct Voice {
    std::string name;
    platform::VoiceId id = -1;
    std::uint64_t ends = 0;  // frame
    Asker asker = Asker::Script;
    bool forComingScene = false;
  };
  struct Waiting {
    std::string name;
    int frames = 0;
    std::function<platform::VoiceId()> start;
    Asker asker = Asker::Script;
    bool forComingScene = false;
  };
  std::vector<Voice> voices;
  std::optional<Waiting> waiting;
  bool watching = false;
};

// Asks for the voice `name` of `frames` frames, which `start` plays (it must own what it uses, as
// it may run on a later frame). Returns the frames until it will have ended, its wait included, so
// the caller's next step waits for it; 1 when it was dropped; -1 when `frames` is -1.
int startVoice(engine::Game& game, const std::string& name, int frames, std::function<platform::VoiceId()> start,
               Asker asker = Asker::Script);
// Whether the voice `name` still plays or waits to.
bool voicePlaying(engine::Game& game, const std::string& name);
// Whether any voice still plays or waits to.
bool anyVoicePlaying(engine::Game& game);
// Frames until every voice asked for so far has ended, the waiting one included; 0 when none plays.
int framesUntilVoicesEnd(engine::Game& game);
// Stops every voice and forgets the waiting one (the clicks, loops and music stay).
void stopVoices(engine::Game& game);

}  // namespace audio
