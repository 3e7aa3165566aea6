// The guess game's cupboard door over the three pictures, six pictures from closed (0) to open (5).
// Opening (timer 0) steps one picture a frame and, once open, goes behind the pictures and frees them;
// closing (timer 1) comes in front first and blocks the pictures once shut.
#pragma once
#include "ui/cards/picture_door.h"

namespace games {

class guessGameDoor : public ui::pictureDoor {
 public:
  static constexpr int kOpen = 0, kClose = 1;
  static constexpr double kBehindPictures = 2, kInFront = -1;

  guessGameDoor();
  void onTimer(int index) override;
};

}  // namespace games
