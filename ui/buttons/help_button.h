// HelpButton: released on it, it opens the help tip of its scene a frame later; the pick grid has its
// own help, so there it does nothing.
#pragma once
#include "input/mtObj.h"

namespace ui {

class HelpButton : public input::mtObj {
 public:
  static constexpr int kOpenTip = 0;
  void onCreate() override;
  void onReleased() override { setTimer(kOpenTip, 1); }
  void onTimer(int index) override;
};

}  // namespace ui
