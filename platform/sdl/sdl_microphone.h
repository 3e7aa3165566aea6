// The device's microphone through SDL's audio capture, 48 kHz mono; on SDL's disk driver it reads
// the file SDL_DISKAUDIOFILEIN names instead.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/microphone.h"

namespace platform::sdl {

class SdlMicrophone : public Microphone {
 public:
  using Logger = std::function<void(const std::string&)>;
  explicit SdlMicrophone(Logger log) : log_(std::move(log)) {}
  ~SdlMicrophone() override { close(); }

  Opened open() override;
  void close() override;
  int sampleRate() const override { return rate_; }
  void take(std::vector<float>& out) override;

 private:
  Logger log_;
  std::uint32_t device_ = 0;
  int rate_ = 48000;
};

}  // namespace platform::sdl
