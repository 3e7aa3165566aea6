// The star that runs along a finished copy's lines, one line after another: it follows the line
// on a smooth path, or sits on a dot-like two-point line for a moment, then hands on to the next line.
#pragma once
#include <cstdint>

#include "engine/entity.h"
#include "engine/path.h"

namespace tracing {

class obj_start_for_line : public engine::Entity {
 public:
  static constexpr double kDepth = -8;
  static constexpr double kPathSpeed = 55;
  static constexpr double kSitSeconds = 0.6;
  static constexpr double kTurnDegrees = 5;
  static constexpr int kSitTimer = 0;

  std::uint64_t line = 0;  // the traced line it runs for
  engine::Path path;

  void onCreate() override;
  void onStep() override { angle += kTurnDegrees; }
  void onTimer(int index) override;
  void onPathEnd() override { endRun(); }

 private:
  void endRun();
};

}  // namespace tracing
