// Stage three (match the pictures) played by a scripted child: the scene of a letter with the
// medals the test gives it, turns that open when the door is open, and presses on the right or a
// wrong picture.
#pragma once
#include <algorithm>

#include "learn/rewards/obj_learn_and_trace_medal.h"
#include "learn/stage_three/learn_and_trace_third_stage_controller.h"
#include "learn/stage_three/learn_and_trace_third_stage_door.h"
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"
#include "learn/stage_three/third_stage_state.h"
#include "tests/learn/course_fixture.h"

namespace learn_testing {

using learn::learnAndTraceThirdStagePicture;

class ThirdStageGame : public CourseGame {
 public:
  explicit ThirdStageGame(int letter, int medals = 7, CourseOptions o = {}) : CourseGame(o) {
    session().currentLetter = letter;
    setMedals(letter, medals, progress::LetterStatus::InProgress);
    game().startScene("learnAndTraceThirdStage");
  }

  learn::ThirdStageState& state() { return learn::thirdStage(game()); }
  // Steps until the door is open and a turn can be played; false when it never opens.
  bool waitForTurn(int limit = 1200) { return stepUntil([&] { return !state().pictureSelected; }, limit) >= 0; }
  learnAndTraceThirdStagePicture* picture(bool right) {
    const int current = session().currentLetter;
    for (auto* p : game().all<learnAndTraceThirdStagePicture>())
      if ((p->letter() == current) == right && !state().pictureBlocked[p->slot() - 1]) return p;
    return nullptr;
  }
  void press(learnAndTraceThirdStagePicture* p) { tap(p->x, p->y); }
  // Presses a picture and waits until it has said its word and been judged.
  void choose(learnAndTraceThirdStagePicture* p) {
    press(p);
    step(2);
    stepUntil([&] { return !state().isAnimationsBlocked && !p->timerRunning(learnAndTraceThirdStagePicture::kCorrectTimer) &&
                            !p->timerRunning(learnAndTraceThirdStagePicture::kWrongTimer); }, 600);
    step(1);
  }
  // A right answer, and the medal it earns landed.
  void answerRight() {
    const int before = medals(session().currentLetter);
    choose(picture(true));
    stepUntil([&] { return medals(session().currentLetter) > before; }, 600);
  }
  // Sorted letters of this turn's pictures.
  std::array<int, 3> turnLetters() {
    auto letters = state().pictureIndex;
    std::sort(letters.begin(), letters.end());
    return letters;
  }
  // Deals a turn at once, as the controller's timer does.
  void deal() {
    game().first<learn::learnAndTraceThirdStageController>()->onTimer(learn::learnAndTraceThirdStageController::kDealTimer);
  }
};

}  // namespace learn_testing
