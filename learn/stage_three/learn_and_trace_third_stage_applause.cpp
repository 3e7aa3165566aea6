/*
 * Prepares twelve particle kinds once, then throws all twelve from its own position at each burst.
 * The candies live in a separate particle system entity, so its life is checked before each use,
 * and onSceneEnd destroys it along with the hands.
 */
#include "learn/stage_three/learn_and_trace_third_stage_applause.h"

#include "art/learn_art.h"
#include <string>

#include "engine/game.h"

namespace learn {

namespace {
double direction(int k) { return k * 360.0 / learnAndTraceThirdStageApplause::kDirections; }
}  // namespace

void learnAndTraceThirdStageApplause::onCreate() {
  auto& g = game();
  setSprite(art::kApplause);
  imageSpeed = kAnimationSpeed;
  for (int k = 0; k < kDirections; ++k) {
    auto& kind = candy_[k];
    // Direction 0 gives -90 + 360 = 270 and direction 120 gives 30; adding 360 keeps the remainder
    // from being negative, as it becomes part of the sprite's name.
    const int turn = (static_cast<int>(direction(k) + kTurn) + 360) % 360;
    kind.sprite = g.sprites().find(std::string(art::kFlyCandies).append("_").append(std::to_string(turn)));
    kind.randomFrame = true;
    kind.lifeMin = g.frames(kLifeSeconds[0]);
    kind.lifeMax = g.frames(kLifeSeconds[1]);
    kind.speedMin = kSpeed[0], kind.speedMax = kSpeed[1];
    kind.speedIncrement = kSpeedIncrement;
  }
  candies_ = g.create<engine::ParticleSystem>(0, 0, kCandyDepth);
  setTimer(kBurstTimer, 1);
}

void learnAndTraceThirdStageApplause::onTimer(int index) {
  if (index != kBurstTimer) return;
  if (game().isAlive(candies_))
    for (int k = 0; k < kDirections; ++k) candies_->emit(candy_[k], x, y, direction(k));
  setTimer(kBurstTimer, kBurstFrames);
}

void learnAndTraceThirdStageApplause::onSceneEnd() {
  if (game().isAlive(candies_)) candies_->destroy();
  candies_ = nullptr;
  destroy();
}

}  // namespace learn
