// A picture of stage three, on a paper card behind the door. Each turn it shows one picture of the
// letter the turn deals to its slot. A press while the turn is open makes it bounce and say its
// word, and then it is judged: the current letter's picture earns a check mark and a medal and
// closes the door; another letter's picture gets a cross and can't be chosen again in this turn.
// Picture 1's timer 2 also deals the next turn, for all three.
#pragma once
#include "input/obj_press.h"

namespace engine {
class Sprite;
}

namespace learn {

class learnAndTraceThirdStagePicture : public input::obj_press {
 public:
  static constexpr int kCorrectTimer = 0, kWrongTimer = 1, kNextTurnTimer = 2;
  static constexpr double kRestScale = 0.84, kPeakScale = 1.1, kStep = 0.03;
  static constexpr double kPictureSize = 186;  // the picture itself at scale 1, on a card of kCardSize
  static constexpr double kCardSize = 236;
  static constexpr double kDoorCloseSeconds = 1, kNextTurnSeconds = 2.5;
  static constexpr double kSoundGain = 0.2;

  explicit learnAndTraceThirdStagePicture(int slot) : slot_(slot) {}
  static learnAndTraceThirdStagePicture* inSlot(engine::Game& game, int slot);

  int slot() const { return slot_; }
  int letter() const { return letter_; }  // the letter of this turn's picture, 0 before the first deal
  double scale() const { return scale_; }
  // The dealt picture of this turn: shown at rest, back at its place.
  void takePicture();
  // The card's corner where a mark goes: its right edge less half the mark, its top plus half the mark.
  void markPlace(double markWidth, double markHeight, double& mx, double& my) const;

  void onCreate() override;
  void onTimer(int index) override;
  void onDraw() override;
  bool mtHit(double px, double py) const override;

 protected:
  void md_handle() override;

 private:
  enum : int { kGrowTimer = 3, kShrinkTimer = 5 };
  int slot_;
  int letter_ = 0;
  const engine::Sprite* picture_ = nullptr;
  const engine::Sprite* card_ = nullptr;
  double fit_ = 1;
  double scale_ = kRestScale;
  bool& blocked();
  void setScale(double s);
  void judgeRight();
  void judgeWrong();
  void nextTurn();
};

class learnAndTraceThirdStageFirstPicture : public learnAndTraceThirdStagePicture {
 public:
  learnAndTraceThirdStageFirstPicture() : learnAndTraceThirdStagePicture(1) {}
};
class learnAndTraceThirdStageSecondPicture : public learnAndTraceThirdStagePicture {
 public:
  learnAndTraceThirdStageSecondPicture() : learnAndTraceThirdStagePicture(2) {}
};
class learnAndTraceThirdStageThirdPicture : public learnAndTraceThirdStagePicture {
 public:
  learnAndTraceThirdStageThirdPicture() : learnAndTraceThirdStagePicture(3) {}
};

}  // namespace learn
