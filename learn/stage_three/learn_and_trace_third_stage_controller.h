// The controller of stage three (match the pictures). It asks the child to find the picture that
// starts with the letter, deals each turn (the letter and two other letters' pictures behind the
// door), shows the drag hint, and at ten medals completes the letter, opens the next one, applauds
// and moves on to the next letter's stage one. Only one exists; a second removes itself at once.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceThirdStageController : public engine::Entity {
 public:
  static constexpr int kDealTimer = 0;
  static constexpr int kClearTurnTimer = 1;  // marks away, pictures hidden
  static constexpr int kLeaveTimer = 2;      // run by the menu button: an unfinished stage gives back its medals
  static constexpr int kFinishTimer = 4;     // after "way_to_go"
  static constexpr int kHintTimer = 10;
  static constexpr double kFirstHintSeconds = 7, kHintSeconds = 5, kHintAfterChoiceSeconds = 10;
  static constexpr double kDealDelaySeconds = 1;

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override {}

 private:
  bool duplicate_ = false;
  void deal();
  void finish();
  void moveOn();
  void giveBackMedals();
  void showHint();
};

}  // namespace learn
