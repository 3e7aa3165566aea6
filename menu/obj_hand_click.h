// obj_hand_click: a hand that fades in, taps once and fades away (42 frames in all).
#pragma once
#include "engine/entity.h"

namespace menu {

class obj_hand_click : public engine::Entity {
 public:
  bool show = false;
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  int phase_ = 0;
};

// Creates a click hand whose finger tip is at (x, y).
obj_hand_click* show_click_hand(engine::Game& game, double x, double y);

}  // namespace menu
