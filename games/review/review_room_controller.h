// The review room's controller: steps through the alphabet with wrap-around (timer 2 next, timer 3
// previous), introduces the visit (timer 6 "this picture starts with", timer 5 "repeat after me"),
// shows a drag hand on the pictures now and then (timer 10) and reports the visit.
#pragma once
#include <vector>

#include "engine/entity.h"

namespace games {

class reviewRoomController : public engine::Entity {
 public:
  static constexpr int kNextLetter = 2, kPreviousLetter = 3, kRepeatAfterMe = 5, kIntro = 6, kHint = 10;
  static constexpr double kHintSeconds = 5, kHintAfterPressSeconds = 7;

  std::vector<int> language_letter_indexes;  // 1 .. alphabet size
  int language_letter_index = -1;            // position of the shown letter, -1 before the first
  int help_nomer = 0;                        // the picture (0..2) the next hint points at

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override {}

  // Stops the hint: no timer, the next hint starts at the first picture, no hand on screen.
  void cancelHint();
  // A press on a picture: the hint waits longer and its hand goes.
  void restartHint();

 private:
  void showLetter(int step);
};

}  // namespace games
