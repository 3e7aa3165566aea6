// The touchable variant of adaptive: anchored one frame after creation, touched through the pool.
// Descendants that override onCreate or onTimer call this base's version first.
#pragma once
#include "display/anchoring.h"
#include "input/mtObj.h"

namespace display {

class adaptive_mt : public input::mtObj {
 public:
  void onCreate() override { setTimer(kAnchorTimer, 1); }
  void onTimer(int index) override {
    if (index == kAnchorTimer) anchorVertically(*this);
  }
};

}  // namespace display
