// The review room's letter, both cases on one sticker. Each time a letter comes up it pops (grows
// to its peak, shrinks to rest) and is said; on the visit's first letter "repeat after me" follows,
// on the others the pictures. Later a press makes it pop and say itself again.
#pragma once
#include "ui/cards/popping_letter.h"

namespace games {

class reviewRoomLetter : public ui::poppingLetter {
 public:
  static constexpr int kGrow = 0, kSay = 1, kShrink = 2;
  static constexpr double kStep = 0.05;  // scale per frame
  static constexpr int kPopDelay = 10;   // frames from showing a letter to its pop
  static constexpr double kQuietSeconds = 0.5;

  bool down = false;  // a press animation runs

  void onCreate() override;
  void onTimer(int index) override;
  // Shows letter n (1-based) at rest scale 1 and pops it kPopDelay frames later.
  void show(int letter);

 protected:
  void md_handle() override;

 private:
  void settled();
};

}  // namespace games
