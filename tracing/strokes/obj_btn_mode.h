// The editor's two mode buttons: edit mode opens the editor afresh (unsaved changes are dropped),
// draw mode goes back to tracing the letter last chosen.
#pragma once
#include "engine/entity.h"

namespace tracing {

class obj_btn_mode : public engine::Entity {
 public:
  static constexpr double kDepth = -2;
  void onCreate() override;
  // The press went to this button: go to its scene.
  virtual void press() = 0;
  bool hit(double px, double py) const { return hitBox(px, py); }

 protected:
  virtual int frame() const = 0;
};

class obj_btn_edit_mode : public obj_btn_mode {
 public:
  void press() override;

 protected:
  int frame() const override { return 0; }
};

class obj_btn_draw_mode : public obj_btn_mode {
 public:
  void press() override;

 protected:
  int frame() const override { return 1; }
};

}  // namespace tracing
