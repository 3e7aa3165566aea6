// A letter button of the stroke editor: the letter's outline in a square; pressing it saves the
// letter shown and shows this one.
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_fig_selector : public engine::Entity {
 public:
  static constexpr double kDepth = -2;
  static constexpr double kFirstX = 45, kSpacing = 60, kY = 45;

  int fig = 0;

  void onDraw() override;
  bool hit(double px, double py) const;
};

}  // namespace tracing
