// The warm backdrop of the learn-and-trace scenes: morning sky, a peeping sun, hills and flowers.
// It covers the whole of view 0, however tall the screen.
#pragma once
#include "display/background.h"

namespace learn {

class learnAndTraceBackdrop : public display::background {
 public:
  static constexpr double kDepth = 10000;

  void onCreate() override;

 protected:
  void drawBackground() override;
};

}  // namespace learn
