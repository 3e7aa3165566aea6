#include "learn/rewards/learn_and_trace_bubble_effect.h"

#include <cmath>

#include "art/learn_art.h"
#include "engine/game.h"

namespace learn {

void learnAndTraceBubbleEffect::onCreate() {
  auto& g = game();
  setSprite(art::kBubble);
  imageSpeed = 0;
  alpha = kAlpha;
  xscale = yscale = (20 + g.irandom(80)) / 100.0;  // 0.20 to 1.00 in steps of 0.01
  setTimer(kBurstTimer, g.frames(kLifeSeconds));
}

void learnAndTraceBubbleEffect::onStep() {
  xscale += kGrowth;
  yscale += kGrowth;
  // A new heading every frame, anywhere between up-right and up-left.
  const double heading = (45 + game().random(90)) * M_PI / 180;
  hspeed = std::cos(heading) * kSpeed;
  vspeed = -std::sin(heading) * kSpeed;
}

void learnAndTraceBubbleEffect::onTimer(int index) {
  if (index == kBurstTimer) destroy();
}

}  // namespace learn
