// A picture of stage one: a word that starts with the letter, on a paper card. In the first
// showing each picture fades in large, says its word while it settles to its size, and starts the
// next one (after the last, the next button). Afterwards a press (held or tapped) makes it bounce
// and say its word again. A slot the letter has no picture for stays empty and ignores presses.
#pragma once
#include "ui/cards/card_picture.h"
#include "ui/cards/slotted.h"

namespace learn {

class learnAndTracePicture : public ui::cardPicture {
 public:
  static constexpr int kFadeInTimer = 0;
  static constexpr double kRestScale = 1, kPeakScale = 1.2;
  static constexpr double kFadeStep = 0.1, kScaleStep = 0.025;  // per frame
  static constexpr int kNextPictureDelay = 15;                  // frames, the least: it also waits for the word
  static constexpr int kFadeInToWord = 12;                      // frames from a fade-in's start to its word
  static constexpr double kNextButtonDelaySeconds = 3;
  static constexpr double kPictureSize = 186;  // scene units of the picture itself at rest
  static constexpr double kCardSize = 236;     // the card's sprite size

  explicit learnAndTracePicture(int slot) : cardPicture(kCardSize, kPictureSize), slot_(slot) {}

  int slot() const { return slot_; }

  void onCreate() override;
  void onTimer(int index) override;
  // Its card takes a press before it has faded in as well: a finger already down when the first
  // showing ends makes it bounce.
  bool mtHit(double px, double py) const override { return onCard(px, py); }

 protected:
  void md_handle() override;

 private:
  enum : int { kSayTimer = 1, kSettleTimer = 2, kBounceTimer = 3 };
  int slot_;
  bool& blocked();
  void continueFirstShowing();
};

// The three picture slots, by their place in the first showing.
using learnAndTracePictureFirst = ui::slotted<learnAndTracePicture, 1>;
using learnAndTracePictureSecond = ui::slotted<learnAndTracePicture, 2>;
using learnAndTracePictureThird = ui::slotted<learnAndTracePicture, 3>;

}  // namespace learn
