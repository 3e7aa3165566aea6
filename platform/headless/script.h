// Scripted input: one event per line, "FRAME verb args", coordinates in scene units.
//   FRAME down FINGER X Y | FRAME move FINGER X Y | FRAME up FINGER X Y
//   FRAME tap X Y         (finger 0 down at FRAME, up one frame later)
//   FRAME back | FRAME key NAME | FRAME screenshot FILE | FRAME resume (back from the background)
//   | FRAME background (about to go to the background)
//   FRAME wheel N         (N notches of the mouse wheel, up when positive)
//   FRAME hold MOD | FRAME release MOD   (MOD ctrl, shift or alt, held from FRAME until released)
// Blank lines and lines starting with # are ignored.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"

namespace platform::headless {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Key, Screenshot, Resume, Background, Wheel, Hold, Release };
  enum class Modifier { Ctrl, Shift, Alt };
  long frame = 0;
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0, y = 0;
  Key key = Key::Other;
  int wheel = 0;
  Modifier modifier = Modifier::Ctrl;
  std::string file;
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // sorted by frame, stable
  std::string error;                // "line N: ..." naming the fault; empty when fine
};

ScriptParse parseScript(const std::string& text);
std::optional<Key> keyByName(const std::string& name);

// Feeds the script's events to the game frame by frame, optionally over a real input.
class ScriptInput : public Input {
 public:
  ScriptInput(std::vector<ScriptEvent> events, std::unique_ptr<Input> passThrough = nullptr);
  void poll(RawInput& frame) override;
  // Screenshots the script asked for since the last call: a window that runs two frames at once
  // (catching up after a slow one) loses none of them.
  std::vector<std::string> takeScreenshotsDue() { return std::exchange(shots_, {}); }
  void add(const ScriptEvent& event);  // for tests that script as they go
  long frame() const { return frame_; }

 private:
  std::vector<ScriptEvent> events_;
  std::unique_ptr<Input> pass_;
  std::size_t next_ = 0;
  long frame_ = -1;
  std::vector<std::string> shots_;
  bool held_[3] = {false, false, false};  // ctrl, shift, alt
};

}  // namespace platform::headless
