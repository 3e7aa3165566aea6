// The press-and-hold base: while a finger holds the entity, md_handle runs every frame, wherever
// the finger moves. Descendants guard repeated actions themselves (with their own timers).
// Descendants that override onPressed, onGlobalRelease or onStep call this base's version first.
#pragma once
#include "input/mtObj.h"

namespace input {

class obj_press : public mtObj {
 public:
  bool md = false;  // held

  void onPressed() override { md = true; }
  void onGlobalRelease() override { md = false; }
  void onStep() override {
    if (md) md_handle();
  }

 protected:
  virtual void md_handle() {}  // once every frame while held
};

}  // namespace input
