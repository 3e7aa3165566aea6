/*
 * Passes the menu's requests to the course: the 0-based letter number goes through unchanged, and
 * the bubble flag is set in the shared course state.
 */
#include "menu/carousel/letter_opening.h"

#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"

namespace menu {

void openLetter(engine::Game& game, int k) { learn::goToLearnAndTrace(game, k); }

void holdPickGridBubbles(engine::Game& game) {
  auto& course = learn::courseState(game);
  if (!course.learnAndTraceAlphabetBubbles) course.learnAndTraceAlphabetBubbles = true;
}

}  // namespace menu
