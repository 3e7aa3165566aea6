// The board behind the tracing stage: an opaque picture over the whole of view 0; the side bars
// of long screens take its edge colour.
#pragma once
#include "display/background.h"

namespace tracing {

class obj_board : public display::background {
 public:
  static constexpr double kDepth = 10000;
  static constexpr platform::Rgba kBarColor{0xFF, 0x92, 0x2E, 255};

  void onCreate() override;

 protected:
  void drawBackground() override;
};

}  // namespace tracing
