// A picture of the review room: word k (1..3) of the shown letter on a card. In a letter's first
// showing the pictures fade in large one after the other, each saying its word while it settles;
// afterwards a press makes a picture bounce and say its word again. A slot the letter has no
// picture for stays empty and can't be touched.
#pragma once
#include "ui/cards/card_picture.h"
#include "ui/cards/slotted.h"

namespace games {

class reviewRoomPicture : public ui::cardPicture {
 public:
  static constexpr int kFadeIn = 0, kSay = 1, kSettle = 2, kBounce = 3;
  static constexpr double kRestScale = 1, kPeakScale = 1.2;
  static constexpr double kFadeStep = 0.1, kScaleStep = 0.025;  // per frame
  static constexpr int kNextPictureDelay = 15;                  // frames, the least
  static constexpr int kFadeInToWord = 12;                      // frames from a fade-in's start to its word
  static constexpr double kCardSize = 190;

  explicit reviewRoomPicture(int slot) : ui::cardPicture(kCardSize), slot_(slot) {}

  int slot() const { return slot_; }
  void onCreate() override;
  void onTimer(int index) override;
  // Stops every animation and takes the letter's picture of this slot, hidden, at rest.
  void show(int letter);
  // Starts the fade-in after `frames`, hidden until then.
  void fadeInAfter(int frames);

 protected:
  void md_handle() override;

 private:
  int slot_;
  bool& blocked();
  void settled();
};

using reviewRoomFirstPicture = ui::slotted<reviewRoomPicture, 1>;
using reviewRoomSecondPicture = ui::slotted<reviewRoomPicture, 2>;
using reviewRoomThirdPicture = ui::slotted<reviewRoomPicture, 3>;

}  // namespace games
