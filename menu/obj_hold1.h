// obj_hold1: the hint under the parents' corner button, in the current language; it fades away
// 2 seconds after it appears.
#pragma once
#include "engine/entity.h"

namespace menu {

class obj_hold1 : public engine::Entity {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

}  // namespace menu
