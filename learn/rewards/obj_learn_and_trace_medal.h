// A slot of the medal row at the top of the learn-and-trace scenes. The scene places the tenth slot;
// one frame later it lays out the other nine to its left, slot 1 leftmost. A flying medal that
// touches any slot awards the letter's next medal: the row fills from the left, the view jolts,
// a chime sounds and the device vibrates, as the settings allow.
#pragma once
#include "display/adaptive.h"
#include "progress/medals.h"

namespace learn {

class obj_learnAndTraceMedal : public display::adaptive {
 public:
  static constexpr double kSpacing = 50;  // between neighbouring slots
  static constexpr int kSlots = 10;
  static constexpr int kVibrationStopFrames = 15;

  int numb = kSlots - 1;  // the slot shown, 0-based (slot numb + 1 of the letter)
  bool create = true;     // still has to lay out the rest of the row

  void onCreate() override;
  void onTimer(int index) override;
  // The flying medal has touched this slot (it is already gone): award the medal.
  void award() { onTimer(kAwardTimer); }

 private:
  static constexpr int kRefreshTimer = progress::kMedalAddedTimer;  // addMedal runs it on its caller
  static constexpr int kVibrationTimer = 9;
  static constexpr int kAwardTimer = 10;
  void buildRow();
};

}  // namespace learn
