// The touchable base: every entity that takes touches derives from it, and the scene's touch pool
// (obj_mtPool) delivers its touch hooks. The runtime's own mouse hooks are never used for touch.
#pragma once
#include "engine/entity.h"

namespace input {

class mtObj : public engine::Entity {
 public:
  int mt_devId_p = -1;                    // the finger (0..4) that owns the entity, -1 when none
  double mt_mouse_x = 0, mt_mouse_y = 0;  // the owning finger's position in scene units
  bool mt_enable = true;                  // false: the pool skips the entity entirely, ownership left as it was
  bool mt_prec = false;                   // hit the sprite's exact shape rather than its bounding box
  bool mt_global = false;                 // also hear every press and release of every finger, wherever it lands
  int mt_globalDevId = -1;                // for a global listener: the finger that last went down anywhere
  bool track_back_key = false;            // a candidate for back-key presses

  bool tracksBackKey() const override { return track_back_key; }

  // Whether a finger at (px, py) touches the entity. Entities drawn without a sprite override it.
  virtual bool mtHit(double px, double py) const;
};

}  // namespace input
