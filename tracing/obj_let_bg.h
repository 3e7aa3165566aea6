// The grooves of the three letter copies, behind their outlines: the letter's shape, dimmed.
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_let_bg : public engine::Entity {
 public:
  static constexpr double kDepth = 2;
  static constexpr platform::Rgba kTint{0x91, 0x5F, 0x1C, 255};
  static constexpr double kAlpha = 0.45;

  void onDraw() override;
};

}  // namespace tracing
