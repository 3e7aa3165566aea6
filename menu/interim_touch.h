// Interim touch pool and button bases, with the names and hooks of the input subsystem's, used by
// the menu screens until that subsystem's pool (input::obj_mtPool) lands; then this file goes.
#pragma once
#include <functional>

#include "engine/entity.h"

namespace menu::interim {

// A touchable entity: the pool hit-tests it and delivers its touch hooks.
class mtObj : public engine::Entity {
 public:
  int mt_devId_p = -1;
  double mt_mouse_x = 0, mt_mouse_y = 0;
  bool mt_enable = true;
  bool mt_prec = false;
  bool mt_global = false;
  int mt_globalDevId = -1;
  bool track_back_key = false;
  bool tracksBackKey() const override { return track_back_key; }
};

// Press and hold: md while the owning finger is down; md_handle runs every frame meanwhile.
class obj_press : public mtObj {
 public:
  bool md = false;
  std::function<void()> md_handle;
  void onPressed() override { md = true; }
  void onGlobalRelease() override { md = false; }
  void onBeginFrame() override {
    if (md && md_handle) md_handle();
  }
};

// The squash button: a press squashes it in eight frames, then user event 15 is its action.
class obj_btn : public mtObj {
 public:
  static constexpr int kAction = 15;
  bool down = false;
  double adjScaleX = 1;
  void onPressed() override;
  void onStep() override;

 private:
  double startScale_ = 1, pressedScale_ = 1, step_ = 0, sign_ = 1;
};

// One per scene: reads the fingers and the back key before every other hook and delivers them.
class obj_mtPool : public engine::Entity {
 public:
  void onBeginFrame() override;
  void onTimer(int index) override;

 private:
  std::uint64_t backTarget_ = 0;
};

}  // namespace menu::interim
