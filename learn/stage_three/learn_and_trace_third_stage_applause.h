// The applause of a completed letter: clapping hands at the centre of the scene that throw candies
// in twelve directions every quarter of a second, so that they fill the screen.
#pragma once
#include <array>

#include "engine/entity.h"
#include "engine/particles.h"

namespace learn {

class learnAndTraceThirdStageApplause : public engine::Entity {
 public:
  static constexpr double kDepth = -7;  // in front of the closed door
  static constexpr double kCandyDepth = -6;  // in front of the scene and its door, behind the hands
  static constexpr double kAnimationSpeed = 0.7;
  static constexpr int kBurstTimer = 0;  // throws one burst, then the next after kBurstFrames
  static constexpr int kBurstFrames = 15;
  static constexpr int kDirections = 12;  // every 30 degrees
  static constexpr double kLifeSeconds[2] = {3, 5};
  static constexpr double kSpeed[2] = {3, 6}, kSpeedIncrement = 0.5;  // units per frame
  static constexpr double kTurn = -90;  // each candy is turned to its direction less this

  const engine::ParticleSystem* candies() const { return candies_; }

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneEnd() override;

 private:
  engine::ParticleSystem* candies_ = nullptr;
  // One kind per direction, its candies already turned to it.
  std::array<engine::ParticleKind, kDirections> candy_;
};

}  // namespace learn
