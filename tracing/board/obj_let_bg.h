// The grooves of the three letter copies, behind their outlines: the letter's shape, dimmed
// (its colour and opacity are painted into its picture).
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_let_bg : public engine::Entity {
 public:
  static constexpr double kDepth = 2;

  void onDraw() override;
};

}  // namespace tracing
