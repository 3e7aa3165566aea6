// A soap bubble rising and wobbling over the pick grid's letters; it bursts after two seconds.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceBubbleEffect : public engine::Entity {
 public:
  static constexpr double kAlpha = 0.57;
  static constexpr double kGrowth = 0.001;  // scale per frame
  static constexpr double kSpeed = 1;       // units per frame
  static constexpr double kLifeSeconds = 2;
  static constexpr int kBurstTimer = 0;  // the bubble bursts

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

}  // namespace learn
