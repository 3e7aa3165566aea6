// A dot of a line in the stroke editor: numbered with its line, dragged by the mouse.
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_dot : public engine::Entity {
 public:
  static constexpr double kDepth = -1;
  enum Frame { kFirst = 0, kLast = 1, kOther = 2 };

  int line = 0;
  bool drag = false;
  double grabX = 0, grabY = 0;
  bool current = false;  // its line is the current line

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
};

}  // namespace tracing
