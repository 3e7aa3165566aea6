// The guess game's letter, in the round's case. Each round it grows and is said (timers 0 and 1),
// shrinks back while it speaks (timer 2) and then opens the door. A press when it is at rest and the
// pictures are free makes it grow and speak again. Now and then (timer 10) a hand drags the picture
// that starts with the letter.
#pragma once
#include "games/guess/guess_letter_placement.h"
#include "ui/cards/popping_letter.h"

namespace games {

class guessGameActiveLetter : public ui::poppingLetter {
 public:
  static constexpr int kGrow = 0, kSay = 1, kShrink = 2, kHint = 10;
  static constexpr double kStep = 0.05;  // scale per frame
  static constexpr int kShowDelay = 15;  // frames from a round's setup to the letter's grow
  static constexpr double kHintSeconds = 5, kHintAfterPressSeconds = 7;
  static constexpr double kHintReach = 20;

  void onCreate() override;
  void onTimer(int index) override;
  void onDraw() override;
  // Takes a round's letter value: its picture, sizes and place; at rest, growing kShowDelay later.
  void takeLetter(int value);
  // A picture was pressed: the hint hand goes and waits longer.
  void restartHint();

 protected:
  void md_handle() override;

 private:
  LetterPlacement placement_;
  void showHint();
};

}  // namespace games
