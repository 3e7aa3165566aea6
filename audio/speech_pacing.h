// Pacing of words that follow one another: a word a child is learning is never cut off by the next.
// A scene notes when the word it started will end, and asks how long the next step must wait.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/game.h"

namespace audio {

struct SpeechPacing {
  std::uint64_t wordEnds = 0;   // the frame at which the last word started ends
  std::uint64_t heldUntil = 0;  // praise that no tap may cut runs until this frame
};

// Praise of `frames` frames starting now: until it ends, taps that would speak wait.
inline void notePraise(engine::Game& game, int frames) {
  game.service<SpeechPacing>().heldUntil = game.frame() + static_cast<std::uint64_t>(std::max(0, frames));
}
inline bool praiseRunning(engine::Game& game) { return game.frame() < game.service<SpeechPacing>().heldUntil; }

// Notes a word of `frames` frames starting now.
inline void noteWord(engine::Game& game, int frames) {
  game.service<SpeechPacing>().wordEnds = game.frame() + static_cast<std::uint64_t>(std::max(0, frames));
}

// The delay before a step that speaks `lead` frames after it starts: at least `least` frames, and
// long enough that the last word has ended by the time the step speaks.
inline int delayAfterWord(engine::Game& game, int least, int lead) {
  const auto ends = game.service<SpeechPacing>().wordEnds;
  const auto speaks = game.frame() + static_cast<std::uint64_t>(least + lead);
  if (ends <= speaks) return least;
  return least + static_cast<int>(ends - speaks);
}

}  // namespace audio
