// The shared state of stage three (match the pictures) by its game names: which letter and which of
// its pictures each of the three pictures shows in this turn, and the flags that open and close
// choosing. It is reset by the stage's controller when the stage starts.
#pragma once
#include <array>

#include "engine/game.h"

namespace learn {

struct ThirdStageState {
  // The 1-based letter shown by picture 1, 2 and 3 (firstPictureIndex, secondPictureIndex,
  // thirdPictureIndex) and which picture (1..3) of that letter each shows (pictureSubIndex).
  std::array<int, 3> pictureIndex{};
  std::array<int, 3> pictureSubIndex{1, 1, 1};
  int currentPictureIndex = 1;  // the current letter's picture in the next turn
  bool pictureSelected = true;  // choosing is closed: until the door is open, and after a right answer
  bool picturesBlocked = false;  // a picture bounces or says its word; the others wait
  std::array<bool, 3> pictureBlocked{true, true, true};  // chosen in this turn: can't be chosen again
  bool isAnimationsBlocked = false;  // a picture's bounce runs
  bool isCorrectLetterChecked = false;  // the right picture was found in this turn
  double minScale = 0.5, maxScale = 0.8;  // the letter's rest and peak scale
};

inline ThirdStageState& thirdStage(engine::Game& game) { return game.service<ThirdStageState>(); }

}  // namespace learn
