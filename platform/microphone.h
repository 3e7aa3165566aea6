// A microphone: mono samples captured while it is open, taken by the game once a frame.
#pragma once
#include <string>
#include <vector>

namespace platform {

class Microphone {
 public:
  enum class Opened { Yes, Missing, Refused };

  virtual ~Microphone() = default;
  // Starts capturing at the rate it reports; why not, otherwise (the log says more).
  virtual Opened open() = 0;
  virtual void close() = 0;
  virtual int sampleRate() const = 0;
  // Appends the samples (-1..1) captured since the last call.
  virtual void take(std::vector<float>& out) = 0;
};

}  // namespace platform
