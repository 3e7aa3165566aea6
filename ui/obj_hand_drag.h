// obj_hand_drag: a hand that grabs at its first point, moves along a smooth path through its points
// at 12 units per frame, lets go at the last one and fades away. Drawn in front of everything.
#pragma once
#include <vector>

#include "engine/entity.h"
#include "engine/path.h"

namespace ui {

class obj_hand_drag : public engine::Entity {
 public:
  static constexpr double kDepth = -10000;
  bool show = false;
  std::vector<double> points_x, points_y;

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPathEnd() override;
  // Starts the timeline: appear on the first point, grab, follow the path.
  void start();

 private:
  engine::Path path_;
  int phase_ = 0;
};

// Creates a drag hand through the points x1, y1, x2, y2, ... and starts it.
obj_hand_drag* show_drag_hand(engine::Game& game, const std::vector<double>& coordinates);
// Removes every drag hand of the scene: a choice, a new round or the end cancels the hint.
void removeDragHands(engine::Game& game);

}  // namespace ui
