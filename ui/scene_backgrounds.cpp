#include "ui/scene_backgrounds.h"

#include <cmath>

#include "engine/game.h"

namespace ui {

namespace {
constexpr double kFlapFramesPerStep = 0.2, kBobUnits = 8, kBobPeriodFrames = 120;
}

void sceneBackdrop::onCreate() {
  display::background::onCreate();
  setSprite(row().sprite);
  if (row().absentFrom && game().sceneName() == row().absentFrom) destroy();
}

void sceneBackdrop::drawBackground() {
  const auto& v = game().views()[0];
  // Tall views see past the picture's own height: the sky and the grass carry on.
  if (sprite && v.h > height()) {
    game().draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, {150, 210, 250, 255});
  }
  drawSelf();
}

void backgroundPlayBird::onCreate() {
  setSprite("spr_background_bird");
  imageSpeed = kFlapFramesPerStep;
}

void backgroundPlayBird::onStep() { y = ystart + std::sin(++frame_ * 2 * M_PI / kBobPeriodFrames) * kBobUnits; }

}  // namespace ui
