// The arithmetic of fitting a scene to a screen, apart from any entity so it can be checked alone.
//   Scene fit (the scene background's scheme): the whole scene width is shown; on screens longer
//   than 1.78 : 1 at that shape between two side bars (views 1 and 2), on screens taller than
//   1024 : 800 (portrait ones) at that shape between a bar above and one below (views 1 and 2),
//   otherwise the view grows or shrinks vertically around the scene's middle.
//   Reference fit (setup_view's scheme): a camera around 1024 x 575, its ratio clamped between
//   1024 x 800 and 1440 x 575.
#pragma once
#include <optional>
#include <string>

#include "engine/views.h"

namespace display {

inline constexpr double kWidestSceneRatio = 1.78;
inline constexpr double kReferenceW = 1024, kReferenceH = 575;
inline constexpr double kTallestRatio = 1024.0 / 800.0;
inline constexpr double kWidestRatio = 1440.0 / 575.0;

struct SceneFit {
  engine::Views views;
  bool sideBars = false;  // bars left and right; a tall fit's bars are above and below
  std::string logLine;  // "RESIZE. W:..." as the game logs it
};

// current: the views as the scene starts (view 0's horizontal extent is kept on shorter screens).
SceneFit fitScene(const engine::Views& current, int sceneW, int sceneH, int displayW, int displayH);

struct ReferenceFit {
  double viewX = 0, viewY = 0, viewW = kReferenceW, viewH = kReferenceH;
  int portW = 0, portH = 0;
};

// Nothing when the window has no area.
std::optional<ReferenceFit> fitReference(int windowW, int windowH);

}  // namespace display
