// The marks an answer gets: a check mark on a right picture, a cross on a wrong one, shown at a
// picture's top-right corner. The cross can grow (to 1.2 while it moves up and to the right) and
// shrink back to its place, so that a wrong answer tapped again shows it anew. Shared by the games
// that ask the child to pick a picture and by stage three.
#pragma once
#include "engine/entity.h"

namespace ui {

class answerMark : public engine::Entity {
 public:
  static constexpr double kDepth = 0.5;  // in front of the pictures, behind a closed door
  // Where a mark stands for a picture whose enlarged card has this centre and side.
  static void cornerOf(double cardX, double cardY, double cardSide, double markW, double markH, double& x,
                       double& y);
  // A check mark (right) or a cross.
  explicit answerMark(bool right) : right_(right) {}
  void onCreate() override;

 private:
  bool right_;
};

class guessGameCheckMark : public answerMark {
 public:
  guessGameCheckMark() : answerMark(true) {}
};

class guessGameCrossMark : public answerMark {
 public:
  static constexpr int kAnimate = 0;

  guessGameCrossMark() : answerMark(false) {}
  static constexpr double kScaleStep = 0.02, kGrownScale = 1.2;  // per frame
  static constexpr double kDriftX = 2.9, kDriftY = -2.6;         // units per frame while it grows

  void onTimer(int index) override;
  void grow(bool grown);
  bool grown() const { return target_ > 1; }

 private:
  double target_ = 1;
};

}  // namespace ui
