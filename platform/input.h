// Raw input of one frame, in window pixels.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kFingers = 5;

enum class Key { Back, F1, F5, Enter, Space, Left, Right, Up, Down, Delete, Other };

struct FingerState {
  bool down = false;      // held at the end of the frame
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  float x = 0, y = 0;
};

struct RawInput {
  std::array<FingerState, kFingers> fingers{};
  std::vector<Key> keysPressed;
  int wheel = 0;
  bool ctrl = false, shift = false, alt = false;
  bool quit = false;
  bool resized = false;
  bool targetsLost = false;  // off-screen images must be redrawn
  bool resumed = false;      // the app came back to the foreground
  bool backgrounded = false;  // the app is about to go to the background
  bool inSceneUnits = false;  // scripted input speaks scene units, not pixels
};

class Input {
 public:
  virtual ~Input() = default;
  // Fills this frame's input; finger positions carry over from the last frame.
  virtual void poll(RawInput& frame) = 0;
};

}  // namespace platform
