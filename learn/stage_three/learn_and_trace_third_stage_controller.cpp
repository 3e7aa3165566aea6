#include "learn/stage_three/learn_and_trace_third_stage_controller.h"

#include <algorithm>
#include <vector>

#include "analytics/time_helpers.h"
#include "audio/playback_context.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "learn/course_events.h"
#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_controller.h"
#include "learn/stage_three/learn_and_trace_third_stage_applause.h"
#include "learn/stage_three/learn_and_trace_third_stage_door.h"
#include "learn/stage_three/learn_and_trace_third_stage_letter.h"
#include "learn/stage_three/learn_and_trace_third_stage_mark.h"
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"
#include "learn/stage_three/third_stage_state.h"
#include "progress/medals.h"
#include "progress/progress_store.h"
#include "ui/cards/in_slot.h"
#include "ui/obj_hand_drag.h"

namespace learn {

namespace {
constexpr const char* kStage = "match_letter_with_picture";
constexpr const char* kApplause = "snd_learn_and_trace_applause";
constexpr double kApplauseGain = 0.2;
constexpr double kAfterPraiseSeconds = 1, kQuietFinishSeconds = 2;
constexpr double kHintReach = 20;  // the drag hand moves from a picture's centre this far right and down

// Two letters to offer beside the current one: from letters 1 to 3 and every completed later
// letter, never the current letter and, in Russian, never one whose pictures also fit it. Drawing
// from the acceptable ones alone gives the same chances as drawing again until both are acceptable.
std::array<int, 2> distractors(engine::Game& g) {
  const auto& s = core::session(g);
  const int size = content::getAlphabetSize(g, s.language);
  const int current = s.currentLetter;
  std::vector<int> candidates{1, 2, 3};
  for (int n = 4; n <= size; ++n) {
    const progress::LetterProgress* letter = progress::gameProgress(g).letter(s.language, n);
    if (letter && letter->status == progress::LetterStatus::Completed) candidates.push_back(n);
  }
  std::shuffle(candidates.begin(), candidates.end(), g.rng());
  std::vector<int> fit;
  for (int n : candidates)
    if (n != current && !content::exclude_new_words(g, current, n, size)) fit.push_back(n);
  if (fit.size() < 2)  // not in the built-in alphabets; still two other letters rather than none
    for (int n : candidates)
      if (n != current && std::find(fit.begin(), fit.end(), n) == fit.end()) fit.push_back(n);
  const int a = g.irandom(static_cast<int>(fit.size()) - 1);
  int b = g.irandom(static_cast<int>(fit.size()) - 2);
  if (b >= a) ++b;
  return {fit[a], fit[b]};
}
}  // namespace

void learnAndTraceThirdStageController::onCreate() {
  auto& g = game();
  for (auto* other : g.all<learnAndTraceThirdStageController>())
    if (other != this) {
      duplicate_ = true;
      destroy();
      return;
    }
  g.audio().stopAll();
  // The letter's scales were set by the letter itself when the scene made it.
  auto& st = thirdStage(g);
  st.pictureIndex = {};
  st.pictureSelected = true;
  st.currentPictureIndex = 1;
  st.pictureSubIndex = {1, 1, 1};
  st.pictureBlocked = {true, true, true};
  st.picturesBlocked = false;
  core::session(g).exitbeforeanim = 0;  // a finish left behind in an earlier visit never carries over
  const int prompt = audio::playSound(g, "guess_the_picture_that_starts");
  auto* letter = g.first<learnAndTraceThirdStageLetter>();
  if (letter) {
    letter->visible = true;
    if (audio::context::soundOn(g)) letter->setTimer(learnAndTraceThirdStageLetter::kPopTimer, prompt);
  }
  if (auto* first = ui::inSlot<learnAndTraceThirdStagePicture>(g, 1))
    first->setTimer(learnAndTraceThirdStagePicture::kNextTurnTimer, prompt);
}

void learnAndTraceThirdStageController::onTimer(int index) {
  auto& g = game();
  switch (index) {
    case kDealTimer:
      deal();
      break;
    case kClearTurnTimer:
      g.each<learnAndTraceThirdStageMark>([](learnAndTraceThirdStageMark& m) { m.destroy(); });
      g.each<learnAndTraceThirdStagePicture>([](learnAndTraceThirdStagePicture& p) { p.visible = false; });
      break;
    case kLeaveTimer:
      giveBackMedals();
      break;
    case kFinishTimer:
      moveOn();
      break;
    case kHintTimer:
      showHint();
      break;
    default:
      break;
  }
}

void learnAndTraceThirdStageController::deal() {
  auto& g = game();
  if (progress::isAllMedalsCollected(g)) {
    finish();
    return;
  }
  auto& st = thirdStage(g);
  const auto& s = core::session(g);
  st.picturesBlocked = false;
  const auto [a, b] = distractors(g);
  std::array<int, 3> letters{a, b, s.currentLetter};
  std::shuffle(letters.begin(), letters.end(), g.rng());
  st.pictureIndex = letters;
  for (int k = 0; k < 3; ++k)
    st.pictureSubIndex[k] = letters[k] == s.currentLetter
                                ? st.currentPictureIndex
                                : content::getLetterRandomPictureIndex(g, s.language, letters[k]);
  g.each<learnAndTraceThirdStagePicture>([](learnAndTraceThirdStagePicture& p) { p.takePicture(); });
  if (auto* door = g.first<learnAndTraceThirdStageDoor>()) door->setTimer(learnAndTraceThirdStageDoor::kOpenTimer, 1);
}

void learnAndTraceThirdStageController::showHint() {
  auto& g = game();
  const int current = core::session(g).currentLetter;
  g.each<learnAndTraceThirdStagePicture>([&](learnAndTraceThirdStagePicture& p) {
    if (p.letter() == current && p.visible)
      ui::show_drag_hand(g, {p.x, p.y, p.x + kHintReach, p.y + kHintReach});
  });
  setTimer(kHintTimer, g.frames(kHintSeconds));
}

// The tenth medal is in: the letter is completed and the next one opens, with applause.
void learnAndTraceThirdStageController::finish() {
  auto& g = game();
  auto& s = core::session(g);
  auto& progress = progress::gameProgress(g);
  thirdStage(g).pictureSelected = true;
  if (audio::context::soundOn(g)) {
    g.sounds().play(kApplause, kApplauseGain, audio::kPriorityPrompt, true);
    setTimer(kFinishTimer, audio::playSound(g, "way_to_go") + g.frames(kAfterPraiseSeconds));
  } else {
    setTimer(kFinishTimer, g.frames(kQuietFinishSeconds));
  }
  const int n = s.currentLetter;
  progress::LetterProgress* letter = progress.letter(s.language, n);
  if (letter && letter->status != progress::LetterStatus::Completed) {
    letter->status = progress::LetterStatus::Completed;
    // Only a letter that really opened is shown opening in the carousel.
    progress::LetterProgress* next = progress.letter(s.language, n + 1);
    if (next && next->status == progress::LetterStatus::Locked) {
      next->status = progress::LetterStatus::JustUnlocked;
      s.letterToUnlock = n + 1;
    }
  }
  progress.set(s.language + "_last_letter", n);
  progress::saveSettings(g);
  setTimer(kHintTimer, -1);
  ui::removeDragHands(g);
  g.create<learnAndTraceThirdStageApplause>(g.sceneWidth() / 2, g.sceneHeight() / 2,
                                            learnAndTraceThirdStageApplause::kDepth);
}

void learnAndTraceThirdStageController::moveOn() {
  auto& g = game();
  auto& s = core::session(g);
  if (g.sceneName() != "newMainMenu") {
    sendCourseEvent(g, kStage, "exit", "success");
    analytics::send_event_timer(g, s.language, content::getLetterEvent(game(), s.language, s.currentLetter));
  }
  router(g).canSendFail = false;
  auto& course = courseState(g);
  course.learnAndTraceAlphabetAudio = 2;
  g.audio().stopAll();
  const int n = s.currentLetter;
  if (n + 1 > content::getAlphabetSize(game(), s.language)) {
    core::room_goter(g, "newMainMenu");
    return;
  }
  if (!s.lck)
    if (progress::LetterProgress* next = progress::gameProgress(g).letter(s.language, n + 1))
      next->status = progress::LetterStatus::Completed;
  if (!s.exitbeforeanim) {
    s.currentLetter = n + 1;
    goToLearnAndTrace(g, n);
  } else {
    s.exitbeforeanim = 0;
  }
  s.isInterfaceLocked = false;
  course.learnAndTraceAlphabetBubbles = false;
  s.uppercase = false;
}

// Leaving an unfinished stage three: it starts again from seven medals next time.
void learnAndTraceThirdStageController::giveBackMedals() {
  auto& g = game();
  const int count = progress::medal_count(g);
  if (count == 8) progress::takeMedals(g, 1);
  if (count == 9) progress::takeMedals(g, 2);
}

void learnAndTraceThirdStageController::onSceneStart() {
  if (duplicate_ || game().sceneName() != "learnAndTraceThirdStage") return;
  sendCourseEvent(game(), kStage, "enter");
}

// Leaving before the finish has moved on: a letter whose ten medals are in was a success all the same.
void learnAndTraceThirdStageController::onSceneEnd() {
  auto& g = game();
  if (duplicate_ || g.sceneName() != "learnAndTraceThirdStage" || !router(g).canSendFail) return;
  const auto& s = core::session(g);
  if (progress::isAllMedalsCollected(g))
    sendCourseEvent(g, kStage, "exit", "success");
  else
    sendCourseEvent(g, kStage, "exit", "fail");
  analytics::send_event_timer(g, s.language, content::getLetterEvent(game(), s.language, s.currentLetter));
}

}  // namespace learn
