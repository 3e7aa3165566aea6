/*
 * Turns a letter's medal count into its next course scene. goToLearnAndTrace records the chosen
 * letter in the session, settles its status and starts the persistent router's timer; when that
 * fires, route counts the medals, changes scene or completes the letter, and saves. The next
 * button starts the same timer when a stage is done. courseScene and nextTracingUppercase put the
 * same thresholds to use without moving the child. The session's currentLetter is 1-based and must
 * be set before any of these run.
 */
#include "learn/learn_and_trace_controller.h"

#include "analytics/send_event.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"
#include "progress/progress_store.h"
#include "ui/overlays.h"

namespace learn {

namespace {
constexpr const char* kMainMenu = "newMainMenu";
constexpr const char* kPickGrid = "room_trace_pick_letter";
// The scenes a letter is chosen in: the course starts there afresh.
bool choosingScene(const std::string& scene) { return scene == kMainMenu || scene == kPickGrid; }
constexpr const char* kFirstStage = "learnAndTraceFirstStage";
constexpr const char* kTraceScene = "room_trace_letter";
constexpr const char* kThirdStage = "learnAndTraceThirdStage";
constexpr double kOpenDelaySeconds = 0.5;

// Where a letter's medals send it.
enum class Step { FirstStage, TraceUpper, TraceLower, ThirdStage, Complete };
// The bounds are inclusive, so 2 medals still trace the upper case and 3 start the lower. With ten
// slots, 6 stay in the lower case, 7 to 9 go to stage three, and 10 is complete.
Step stepFor(int medals) {
  if (medals == 0) return Step::FirstStage;
  if (medals <= 2) return Step::TraceUpper;
  if (medals <= 6) return Step::TraceLower;
  if (medals < progress::kMedalSlots) return Step::ThirdStage;
  return Step::Complete;
}
}  // namespace

// Since the router is persistent, later calls find the same one instead of creating a second with
// its own timers and canSendFail.
learnAndTraceController& router(engine::Game& game) {
  if (auto* r = game.first<learnAndTraceController>()) return *r;
  return *game.create<learnAndTraceController>(0, 0);
}

void learnAndTraceController::onCreate() { persistent = true; }

void learnAndTraceController::onTimer(int index) {
  switch (index) {
    case kRouteTimer:
      route();
      break;
    case kChooseLetterTimer:
      audio::playSound(game(), "choose_a_letter");
      break;
    case kChooseNextLetterTimer:
      audio::playSound(game(), "choose_the_next_letter");
      break;
    default:
      break;
  }
}

void learnAndTraceController::route() {
  auto& g = game();
  auto& s = core::session(g);
  // A letter without an entry in the store counts as having no medals and so goes to stage one.
  progress::LetterProgress* letter = progress::gameProgress(g).letter(s.language, s.currentLetter);
  int count = letter ? letter->medalCount() : 0;
  s.isInterfaceLocked = false;
  s.isMenuButtonsBlocked = false;
  stopBubbleSound(g);
  // Stage three opens the next letter through goToLearnAndTrace: that letter starts from scratch.
  if (g.sceneName() == kThirdStage) {
    if (letter) letter->medal = progress::LetterProgress::emptyMedals();
    // The count was read before the medals were emptied, so it has to be cleared too, or a letter
    // with ten would still go to Complete.
    count = 0;
  }
  const bool fromMenu = choosingScene(g.sceneName());
  switch (stepFor(count)) {
    case Step::FirstStage:
      core::room_goter(g, kFirstStage);
      break;
    case Step::TraceUpper:
      // A letter opened from the menu or the grid resumes here with medals from earlier, so no
      // stage has just been finished and no success is sent.
      if (!fromMenu) sendStageSuccess(g, "introduce_letter");
      goToLearnAndTraceSecondRoom(g, true);
      // Stops stage one's scene end from reporting a fail for a letter that has moved on;
      // onSceneStart raises the flag again.
      canSendFail = false;
      break;
    case Step::TraceLower:
      goToLearnAndTraceSecondRoom(g, false);
      canSendFail = false;
      break;
    case Step::ThirdStage:
      if (!fromMenu) sendStageSuccess(g, "draw_letter");
      canSendFail = false;
      core::room_goter(g, kThirdStage);
      break;
    case Step::Complete:
      complete(s.currentLetter);
      break;
  }
  // Also stores the status and medal changes made by goToLearnAndTrace and complete, which don't
  // save them themselves.
  progress::saveSettings(g);
}

// All ten medals: the letter is completed where the child is, and the next one opens.
void learnAndTraceController::complete(int n) {
  auto& g = game();
  auto& s = core::session(g);
  progress::Alphabet* alphabet = progress::gameProgress(g).alphabet(s.language);
  if (!alphabet || !alphabet->count(n)) return;
  progress::LetterProgress& letter = alphabet->at(n);
  // A letter that is already completed stops here, so routing it again can't open another one.
  if (letter.status == progress::LetterStatus::Completed) return;
  letter.status = progress::LetterStatus::Completed;
  const int size = content::getAlphabetSize(game(), s.language);
  // A letter opens only when there is no gap before n. Completing 3 needs 1 and 2 completed; for n
  // = 1 the loop doesn't run and the condition holds.
  bool earlierDone = true;
  for (int k = 1; k < n && earlierDone; ++k)
    earlierDone = alphabet->count(k) && alphabet->at(k).status == progress::LetterStatus::Completed;
  if (earlierDone) {
    // Opens at most one letter, the first still locked from 2 up. With 1 to 3 completed and 4
    // locked, 4 becomes JustUnlocked and the loop stops; if none is locked, letterToUnlock keeps
    // its value.
    for (int k = 2; k <= size; ++k) {
      auto it = alphabet->find(k);
      if (it == alphabet->end() || it->second.status != progress::LetterStatus::Locked) continue;
      it->second.status = progress::LetterStatus::JustUnlocked;
      // Only a letter that really opened is shown opening, and the carousel shows it at once.
      s.letterToUnlock = k;
      if (g.sceneName() == kMainMenu) ui::refreshCarousel(g);
      break;
    }
  }
}

// A pending routing step belongs to the scene that asked for it: leaving that scene cancels it.
void learnAndTraceController::onSceneEnd() { setTimer(kRouteTimer, -1); }

void sendStageSuccess(engine::Game& game, const char* stage) {
  const auto& s = core::session(game);
  const std::string label = content::getLetterEvent(game, s.language, s.currentLetter);
  if (core::fs(game)) analytics::send_event(game, "first_session_" + s.language, label, stage, "exit", "success");
  analytics::send_event(game, s.language, label, stage, "exit", "success");
}

void goToLearnAndTrace(engine::Game& game, int index) {
  auto& s = core::session(game);
  auto& progress = progress::gameProgress(game);
  // Narrower than fromMenu in route: the pick grid doesn't count, because the event below reports
  // leaving the main menu.
  const bool fromMenu = game.sceneName() == kMainMenu;
  // Chosen in the menu or the grid, it is the carousel's centre card on the way back.
  if (choosingScene(game.sceneName())) {
    progress.set(s.language + "_last_letter", index);
    progress::saveSettings(game);
  }
  // The caller's index is 0-based while the store and the session count from 1, so index 0 is
  // letter 1. The saved "_last_letter" stays 0-based.
  const int n = index + 1;
  progress::LetterProgress* letter = progress.letter(s.language, n);
  // With lck off, the letter counts as completed before the check below, so it never becomes
  // InProgress.
  if (letter && !s.lck) letter->status = progress::LetterStatus::Completed;
  s.currentLetter = n;
  if (fromMenu)
    analytics::send_event(game, core::fs(game) ? "first_session" : "start_session", "main_menu", "exit", s.language,
                          content::getLetterEvent(game, s.language, n));
  if (letter) {
    // A completed letter keeps its status. With 4 medals it resumes at the lower case; with all
    // ten they are emptied, so the router sends it to stage one rather than to Complete.
    if (letter->status != progress::LetterStatus::Completed)
      letter->status = progress::LetterStatus::InProgress;
    else if (letter->medalCount() == progress::kMedalSlots)
      letter->medal = progress::LetterProgress::emptyMedals();
  }
  s.isInterfaceLocked = false;
  s.isMenuButtonsBlocked = false;
  courseState(game).learnAndTraceAlphabetBubbles = false;
  router(game).setTimer(learnAndTraceController::kRouteTimer, game.frames(kOpenDelaySeconds));
}

namespace {
int medals(engine::Game& game) {
  const auto& s = core::session(game);
  const progress::LetterProgress* letter = progress::gameProgress(game).letter(s.language, s.currentLetter);
  return letter ? letter->medalCount() : 0;
}
}  // namespace

std::string courseScene(engine::Game& game) {
  switch (stepFor(medals(game))) {
    case Step::FirstStage: return kFirstStage;
    case Step::TraceUpper:
    case Step::TraceLower: return kTraceScene;
    case Step::ThirdStage: return kThirdStage;
    case Step::Complete: break;
  }
  return {};
}

// True for every step but the lower case. In stage one, 0 medals count as 1, which gives the upper
// case; elsewhere, 3 to 6 give false.
bool nextTracingUppercase(engine::Game& game) {
  // Stage one ends with the medal that opens the tracing.
  return stepFor(medals(game) + (game.sceneName() == kFirstStage ? 1 : 0)) != Step::TraceLower;
}

void goToLearnAndTraceSecondRoom(engine::Game& game, bool uppercase) {
  // Both cases share one scene, so the choice travels in the session and is set before the scene
  // change.
  core::session(game).uppercase = uppercase;
  core::room_goter(game, kTraceScene);
}

}  // namespace learn
