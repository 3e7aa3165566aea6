// obj_parental: the gate button. Its squash opens the parental gate with its outside catcher, unless
// a window, the language list, the dim layer or a gate is already up. It keeps its place in the
// scene, as the menu's buttons and cards do, so no screen shape moves it onto them. Its picture
// follows a language change made while it stands.
#pragma once
#include "input/obj_btn.h"

namespace parents {

class obj_parental : public input::obj_btn {
 public:
  static constexpr double kDepth = 40;

  void onCreate() override;
  void onStep() override;
  void onPressed() override;
  void onUser(int index) override;
};

}  // namespace parents
