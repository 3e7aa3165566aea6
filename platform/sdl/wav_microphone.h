// A WAV file standing in for the microphone (--microphone FILE): once opened it hands out the file's
// samples at the pace of the game's clock, then silence, as a microphone in a quiet room would.
#pragma once
#include <cstdint>
#include <string>

#include "platform/microphone.h"
#include "platform/os.h"

namespace platform::sdl {

class WavMicrophone : public Microphone {
 public:
  WavMicrophone(std::string path, const Os& clock) : path_(std::move(path)), clock_(clock) {}

  Opened open() override;
  void close() override { open_ = false; }
  int sampleRate() const override { return kRate; }
  void take(std::vector<float>& out) override;

  static constexpr int kRate = 48000;
  static constexpr std::size_t kMostSeconds = 60;  // a longer file is refused as no microphone

 private:
  std::string path_;
  const Os& clock_;
  std::vector<float> samples_;
  bool open_ = false;
  std::int64_t startMicros_ = 0;
  std::size_t given_ = 0;
};

}  // namespace platform::sdl
