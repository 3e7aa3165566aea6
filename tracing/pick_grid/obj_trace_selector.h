// A letter's tile on the pick grid. Tiles appear one after another, a little large, and settle to
// their size; a letter that is open but not completed bubbles and pulses. When the key has reached
// this tile's lock (timer 1), the lock shakes, bubbles and vanishes. A tap on an open letter starts
// its course, as the carousel's centre card does; a tap on a locked one rattles its lock.
#pragma once
#include "input/mtObj.h"

namespace tracing {

class obj_trace_selector : public input::mtObj {
 public:
  static constexpr int kBubbleTimer = 0, kOpenLockTimer = 1, kShrinkTimer = 4, kGrowTimer = 5, kAppearTimer = 6;
  static constexpr double kGridScale = 1.4;   // as the grid lays it out, still hidden
  static constexpr double kAppearScale = 1.3;  // when it shows, before it settles
  static constexpr double kPulseLow = 0.75, kPulseStep = 0.01;
  static constexpr int kBubbleFrames = 5;
  static constexpr double kLockOpenSeconds = 0.6;
  static constexpr double kChosenScale = 1.25;  // a chosen tile hops before its course opens
  static constexpr double kLockOffset = 30;  // the lock sits this far right of and below the tile's centre

  bool enabled = true;       // false for tiles that never get a lock
  double inc = 0.05;         // settle step per frame
  double target_size = 1;    // the scale the settle moves to
  bool locked = false;       // a lock stands over it: it shows its letter dimmed

  int frame() const { return static_cast<int>(imageIndex); }  // the 0-based letter

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onDraw() override;
  void onReleased() override;

 private:
  void setScale(double s) { xscale = yscale = s; }
  void openLock();
};

}  // namespace tracing
