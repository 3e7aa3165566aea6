// An entity anchored to the nearer of view 0's top and bottom edges one frame after creation, when
// the scene's background has fitted the view. Descendants that override onCreate or onTimer call
// this base's version first.
#pragma once
#include "display/anchoring.h"

namespace display {

class adaptive : public engine::Entity {
 public:
  void onCreate() override { setTimer(kAnchorTimer, 1); }
  void onTimer(int index) override {
    if (index == kAnchorTimer) anchorVertically(*this);
  }
};

}  // namespace display
