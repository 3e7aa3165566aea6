// A lock over a locked letter's tile on the pick grid. Opened by the key, it jitters one unit to
// and fro (timer 0) and bubbles (timer 1) until it vanishes (timer 2), giving its tile its colour.
// Tapped, it rattles side to side for a moment with a small sound (timer 3): still locked.
#pragma once
#include <cstdint>

#include "engine/entity.h"

namespace tracing {

class obj_trace_lock : public engine::Entity {
 public:
  static constexpr int kShakeTimer = 0, kBubbleTimer = 1, kVanishTimer = 2, kRattleTimer = 3;
  static constexpr int kBubbleFrames = 2;

  std::uint64_t tile = 0;  // the id of the tile it locks

  void onCreate() override;
  void onTimer(int index) override;
  // A tap on its tile: rattles once, unless it is already rattling or being opened.
  void rattle();
  bool rattling() const { return timerRunning(kRattleTimer); }

 private:
  int rattleStep_ = 0;
};

}  // namespace tracing
