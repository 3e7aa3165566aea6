// A picture of the guess game (slots 0..2) on a card behind the door. Tapped when the door is open and
// the pictures are free, it grows (timer 2), gets its mark at its peak, shrinks back (timer 4) and says
// its word; after the word a wrong picture gets an encouragement and its cross grows (timers 1, 6),
// the right one wins the round (timer 0): cheering, the door closes and a new round is prepared.
#pragma once
#include "ui/cards/card_picture.h"
#include "ui/cards/slotted.h"

namespace games {

class guessGamePicture : public ui::cardPicture {
 public:
  static constexpr int kRight = 0, kWrong = 1, kGrow = 2, kSay = 3, kShrink = 4, kCrossGrows = 6;
  static constexpr double kRestScale = 0.73, kPeakScale = 1, kScaleStep = 0.025;
  static constexpr double kCardSide = 220;  // at the peak
  static constexpr double kFailGain = 0.2, kCheerGain = 0.2;
  static constexpr int kVibration = 44, kVibrationFrames = 15;
  static constexpr double kDoorCloseSeconds = 0.5, kRoundEndSeconds = 0.5, kVictorySeconds = 1;
  static constexpr int kStopVibration = 7;

  bool first_check = true;  // its mark is still to be made in this round

  explicit guessGamePicture(int slot) : ui::cardPicture(kCardSide), slot_(slot) {}
  int slot() const { return slot_; }

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  // Takes slot k's picture for the round, at rest in its place.
  void takePicture(const std::string& sprite);

  int get_active_letter_index() const;
  bool is_letter_correct() const;
  void set_mark(bool grow);
  void draw_cross_mark(bool grow);
  void reset_tutorial();

 protected:
  void md_handle() override;

 private:
  int slot_;
  void sayWord();
  void win();
};

using guessGameFirstPicture = ui::slotted<guessGamePicture, 0>;
using guessGameSecondPicture = ui::slotted<guessGamePicture, 1>;
using guessGameThirdPicture = ui::slotted<guessGamePicture, 2>;

}  // namespace games
