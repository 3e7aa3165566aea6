// The sound-debug overlay: lists the sounds noted by dbg_sound. It switches the noting off when it
// is made, and nothing switches it on, so in the shipped game it stays empty.
#pragma once
#include "engine/entity.h"

namespace audio {

class obj_sound_dbg : public engine::Entity {
 public:
  void onCreate() override;
  void onDraw() override;
};

}  // namespace audio
