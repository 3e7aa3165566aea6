#include "learn/stage_one/learn_and_trace_first_stage_controller.h"

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_events.h"
#include "learn/course_state.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/stage_one/learn_and_trace_first_stage_letter.h"
#include "progress/medals.h"

namespace learn {

namespace {
template <class... V>
void sendStageEvent(engine::Game& game, const V&... values) {
  sendCourseEvent(game, "introduce_letter", values...);
}
}  // namespace

bool hasOwnIntroduction(engine::Game& game) {
  const auto& s = core::session(game);
  const core::LetterRecord* l = content::letterRecord(game, s.language, s.currentLetter);
  return l && l->startsNoWord;
}

void learnAndTraceFirstStageController::onCreate() {
  auto& g = game();
  g.audio().stopAll();
  setTimer(kIntroducedTimer, audio::playSound(g, "this_picture_starts_with") + kAfterPromptFrames);
  // The letter stands at rest while the intro plays, so the child never faces an empty screen.
  if (auto* letter = g.first<learnAndTraceFirstStageLetter>()) letter->visible = true;
  if (progress::medal_count(g) == 1) progress::takeMedals(g, 1);
  courseState(g).pictureBlocked = {};
}

void learnAndTraceFirstStageController::onTimer(int index) {
  if (index != kIntroducedTimer) return;
  auto& g = game();
  if (auto* letter = g.first<learnAndTraceFirstStageLetter>())
    letter->setTimer(learnAndTraceFirstStageLetter::kPopTimer, kPopDelayFrames);
  if (!hasOwnIntroduction(g)) audio::playLetterSound(g, core::session(g).currentLetter);
}

void learnAndTraceFirstStageController::onSceneStart() { sendStageEvent(game(), "enter"); }

// Leaving through the menu once the stage's medal has landed is a success: the router, which sends
// it on the next button, does not when the letter is opened from the menu again.
void learnAndTraceFirstStageController::onSceneEnd() {
  if (!router(game()).canSendFail) return;
  if (progress::medal_count(game()) > 0)
    sendStageEvent(game(), "exit", "success");
  else
    sendStageEvent(game(), "exit", "fail");
}

}  // namespace learn
