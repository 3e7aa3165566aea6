// Touch, mouse and keys from SDL's event queue.
#pragma once
#include <array>
#include <cstdint>

#include "platform/input.h"

namespace platform::sdl {

class SdlRenderer;

class SdlInput : public Input {
 public:
  explicit SdlInput(SdlRenderer* renderer) : renderer_(renderer) {}
  void poll(RawInput& frame) override;

 private:
  SdlRenderer* renderer_;
  std::array<std::int64_t, kFingers> touchIds_{-1, -1, -1, -1, -1};
  bool mouseDown_ = false;
  // Slots freed during this poll: a finger put down in the same frame takes another, or its press
  // and the lifted finger's release would share one slot.
  unsigned freedThisPoll_ = 0;
  int slotOf(std::int64_t touchId, bool claim);
  bool anyTouchDown() const;
};

}  // namespace platform::sdl
