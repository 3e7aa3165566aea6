// The exit window's buttons: exit_btn leaves the game, exit_window_no (a word button, or the cross)
// keeps playing. Both are squash buttons: the action runs when the squash ends.
#pragma once
#include "input/obj_btn.h"

namespace menu {

class exit_btn : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

class exit_window_no : public input::obj_btn {
 public:
  // The word button; call showCross() for the cross in the window's corner.
  void onCreate() override;
  void showCross();
  void onUser(int index) override;
};

}  // namespace menu
