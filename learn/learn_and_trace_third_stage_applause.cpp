/*
 * Throws rings of candies from its position at a steady interval until the scene ends. The candies
 * belong to a separate particle system, created here and destroyed together with the applause.
 */
#include "learn/learn_and_trace_third_stage_applause.h"

#include "art/learn_art.h"
#include "engine/game.h"

namespace learn {

void learnAndTraceThirdStageApplause::onCreate() {
  auto& g = game();
  setSprite(art::kApplause);
  imageSpeed = kAnimationSpeed;
  candy_.sprite = g.sprites().find(art::kFlyCandies);
  candy_.randomFrame = true;
  candy_.lifeMin = g.frames(kLifeSeconds[0]);
  candy_.lifeMax = g.frames(kLifeSeconds[1]);
  candy_.speedMin = kSpeed[0], candy_.speedMax = kSpeed[1];
  candy_.speedIncrement = kSpeedIncrement;
  candy_.orientToDirection = true;
  candy_.orientationOffset = -90;
  candies_ = g.create<engine::ParticleSystem>(0, 0, kCandyDepth);
  setTimer(0, 1);
}

void learnAndTraceThirdStageApplause::onTimer(int index) {
  if (index != 0) return;
  // Spaces the candies evenly round a full circle, starting at 0 degrees; a system that is already
  // gone just skips the burst.
  if (game().isAlive(candies_))
    for (int k = 0; k < kDirections; ++k) candies_->emit(candy_, x, y, k * 360.0 / kDirections);
  setTimer(0, kBurstFrames);
}

void learnAndTraceThirdStageApplause::onSceneEnd() {
  if (game().isAlive(candies_)) candies_->destroy();
  candies_ = nullptr;
  destroy();
}

}  // namespace learn
