// Views: scene rectangles drawn into rectangles of the application surface.
#pragma once
#include <array>

namespace engine {

inline constexpr int kViews = 3;

struct View {
  bool visible = false;
  double x = 0, y = 0, w = 1024, h = 576;  // in scene units
  int portX = 0, portY = 0, portW = 1024, portH = 576;  // in surface pixels
};

using Views = std::array<View, kViews>;

}  // namespace engine
