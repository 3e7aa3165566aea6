// The letter of stage three: once the prompt has asked for its pictures it pops (grows to its peak,
// says itself, settles) and starts the hint clock; afterwards a press makes it pop again while the
// turn is open. Pictures wait while it pops.
#pragma once
#include "ui/cards/popping_letter.h"

namespace learn {

class learnAndTraceThirdStageLetter : public ui::poppingLetter {
 public:
  static constexpr int kPopTimer = 0;
  static constexpr double kStep = 0.03;  // scale per frame
  static constexpr int kSayFrames = 15;  // at the peak before it settles
  static constexpr double kQuietPopSeconds = 0.5;

  void onCreate() override;
  void onTimer(int index) override;

 protected:
  void md_handle() override;

 private:
  enum : int { kSayTimer = 1, kSettleTimer = 2 };
};


}  // namespace learn
