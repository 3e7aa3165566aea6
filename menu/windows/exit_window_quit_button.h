// exitWindowQuitButton: a button that leaves the game at once, with the farewell prompt, where a
// scene holds one.
#pragma once
#include "input/mtObj.h"

namespace menu {

class exitWindowQuitButton : public input::mtObj {
 public:
  void onCreate() override;
  void onPressed() override;
  void onTimer(int index) override;

 private:
  bool leaving_ = false;
};

}  // namespace menu
