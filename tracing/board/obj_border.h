// In front of everything: the side bars of a long screen show one flat colour of the scene, so
// nothing drawn near the scene's edge shows through them.
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_border : public engine::Entity {
 public:
  static constexpr double kDepth = -100500;
  static constexpr platform::Rgba kTraceColor{0xFF, 0x92, 0x2E, 255};
  static constexpr platform::Rgba kThirdStageColor{0xFF, 0x5B, 0x0D, 255};

  void onDraw() override;
};

}  // namespace tracing
