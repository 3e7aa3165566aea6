/*
 * Runs the opening of stage one and reports its events. Creation silences other sound, plays the
 * prompt and sets timer 0 to its length plus a pause; the timer then makes the letter pop and
 * plays its sound. The scene must create the letter first, since it is looked up here and skipped
 * if absent.
 */
#include "learn/learn_and_trace_first_stage_controller.h"

#include "analytics/send_event.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/learn_and_trace_first_stage_letter.h"
#include "progress/medals.h"

namespace learn {

namespace {
// The stage's events, in the first session also with "first_session_" + language as the first field.
template <class... V>
void sendStageEvent(engine::Game& game, const V&... values) {
  const auto& s = core::session(game);
  const std::string label = content::getLetterEvent(s.language, s.currentLetter);
  if (core::fs(game)) analytics::send_event(game, "first_session_" + s.language, label, "introduce_letter", values...);
  analytics::send_event(game, s.language, label, "introduce_letter", values...);
}
}  // namespace

// Letters 28, 29 and 30 of "ru", counted from 1; for them the timer leaves out the usual letter
// sound.
bool hasOwnIntroduction(engine::Game& game) {
  const auto& s = core::session(game);
  return s.language == "ru" && s.currentLetter >= 28 && s.currentLetter <= 30;
}

void learnAndTraceFirstStageController::onCreate() {
  auto& g = game();
  g.audio().stopAll();
  setTimer(0, audio::playSound(g, "this_picture_starts_with") + kAfterPromptFrames);
  // The letter stands at rest while the intro plays, so the child never faces an empty screen.
  if (auto* letter = g.first<learnAndTraceFirstStageLetter>()) letter->visible = true;
  // Acts only on a count of exactly one; none, or two and more, stay as they are.
  if (progress::medal_count(g) == 1) progress::takeMedals(g, 1);
  courseState(g).pictureBlocked = {};
}

void learnAndTraceFirstStageController::onTimer(int index) {
  if (index != 0) return;
  auto& g = game();
  if (auto* letter = g.first<learnAndTraceFirstStageLetter>())
    letter->setTimer(learnAndTraceFirstStageLetter::kPopTimer, kPopDelayFrames);
  if (!hasOwnIntroduction(g)) audio::playLetterSound(g, core::session(g).currentLetter);
}

void learnAndTraceFirstStageController::onSceneStart() { sendStageEvent(game(), "enter"); }

void learnAndTraceFirstStageController::onSceneEnd() {
  // The router clears the flag when it sends the letter on to tracing, so leaving by the menu
  // button still reports a fail.
  if (router(game()).canSendFail) sendStageEvent(game(), "exit", "fail");
}

}  // namespace learn
