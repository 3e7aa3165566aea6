// The audio pause button: each completed press pauses every playing sound, or resumes them.
#pragma once
#include "engine/entity.h"

namespace audio {

class object176 : public engine::Entity {
 public:
  static constexpr int kPressedEvent = 15;  // the button base reports a completed press with it

  void onCreate() override;
  void onUser(int index) override;
  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace audio
