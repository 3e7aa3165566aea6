// ClickAgain: a hint picture (a finger tapping) that fades away by itself.
#pragma once
#include "engine/entity.h"

namespace learn {

class ClickAgain : public engine::Entity {
 public:
  static constexpr double kFadeStep = 0.022;  // alpha per frame

  void onCreate() override;
  void onStep() override;
};

}  // namespace learn
