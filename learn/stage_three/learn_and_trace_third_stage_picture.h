// A picture of stage three, on a paper card behind the door. Each turn it shows one picture of the
// letter the turn deals to its slot. A press while the turn is open makes it bounce and say its
// word, and then it is judged: the current letter's picture earns a check mark and a medal and
// closes the door; another letter's picture gets a cross and can't be chosen again in this turn.
// Picture 1's timer 2 also deals the next turn, for all three.
#pragma once
#include "ui/cards/card_picture.h"
#include "ui/cards/slotted.h"

namespace learn {

class learnAndTraceThirdStagePicture : public ui::cardPicture {
 public:
  static constexpr int kCorrectTimer = 0, kWrongTimer = 1, kNextTurnTimer = 2;
  static constexpr double kRestScale = 0.84, kPeakScale = 1.1, kStep = 0.03;
  static constexpr double kPictureSize = 186;  // the picture itself at scale 1, on a card of kCardSize
  static constexpr double kCardSize = 236;
  static constexpr double kDoorCloseSeconds = 1, kNextTurnSeconds = 2.5;
  static constexpr double kSoundGain = 0.2;

  explicit learnAndTraceThirdStagePicture(int slot) : cardPicture(kCardSize, kPictureSize), slot_(slot) {}

  int slot() const { return slot_; }
  int letter() const { return letter_; }  // the letter of this turn's picture, 0 before the first deal
  // The dealt picture of this turn: shown at rest, back at its place.
  void takePicture();
  // Where a mark goes: the corner of its card at rest, as every answer mark sits, on whole scene units.
  void markPlace(double markWidth, double markHeight, double& mx, double& my) const;

  void onCreate() override;
  void onTimer(int index) override;

 protected:
  void md_handle() override;

 private:
  enum : int { kGrowTimer = 3, kShrinkTimer = 5 };
  int slot_;
  int letter_ = 0;
  bool& blocked();
  void judgeRight();
  void judgeWrong();
  void nextTurn();
};

using learnAndTraceThirdStageFirstPicture = ui::slotted<learnAndTraceThirdStagePicture, 1>;
using learnAndTraceThirdStageSecondPicture = ui::slotted<learnAndTraceThirdStagePicture, 2>;
using learnAndTraceThirdStageThirdPicture = ui::slotted<learnAndTraceThirdStagePicture, 3>;

}  // namespace learn
