/*
 * Starts and stops one looping sound through the voice id in the shared course state, where -1
 * means none.
 */
#include "learn/course_state.h"

namespace learn {

namespace {
constexpr const char* kBubbleSound = "snd_learn_and_trace_bubble_mass";
constexpr double kBubbleGain = 0.04;
}  // namespace

void startBubbleSound(engine::Game& game) {
  if (!game.sounds().exists(kBubbleSound)) {
    game.log().line("Bubble's sound can't be found!");
    return;
  }
  courseState(game).bubbleVoice = game.sounds().play(kBubbleSound, kBubbleGain, 0, true);
}

void stopBubbleSound(engine::Game& game) {
  auto& state = courseState(game);
  // The voice may already have ended, for example through stopAll, while its id is still stored.
  if (state.bubbleVoice >= 0 && game.audio().isPlaying(state.bubbleVoice)) game.audio().stop(state.bubbleVoice);
  state.bubbleVoice = -1;
}

}  // namespace learn
