/*
 * Loads a WAV file whole as mono floats and releases it by elapsed clock time: opening notes the
 * start, and each take appends what has fallen due since the last one.
 */
#include "platform/sdl/wav_microphone.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace platform::sdl {

namespace {

// The file's samples as 48 kHz mono floats; empty when it is not a WAV file SDL can read.
std::vector<float> readMono(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // The limit is 60 * 48000 * 8 = 23,040,000 bytes of file, checked before anything is loaded.
  if (ec || !std::filesystem::is_regular_file(path, ec) || size > WavMicrophone::kMostSeconds * 48000 * 8) return {};
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) return {};
  SDL_AudioCVT cvt;
  std::vector<float> out;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, WavMicrophone::kRate) >= 0) {
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), data, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0) {
      out.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
      std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    }
  }
  SDL_FreeWAV(data);
  return out;
}

}  // namespace

Microphone::Opened WavMicrophone::open() {
  // The samples are kept after the first successful read, so reopening starts again from the first
  // sample without touching the disk; a failed read is tried again.
  if (samples_.empty()) samples_ = readMono(path_);
  if (samples_.empty()) return Opened::Missing;
  open_ = true;
  startMicros_ = clock_.micros();
  given_ = 0;
  return Opened::Yes;
}

void WavMicrophone::take(std::vector<float>& out) {
  if (!open_) return;
  // Counted from the opening, not from the last call, so rounding never adds up: 10,000
  // microseconds make 480 samples due.
  const auto due = static_cast<std::size_t>((clock_.micros() - startMicros_) * kRate / 1000000);
  for (; given_ < due; ++given_) out.push_back(given_ < samples_.size() ? samples_[given_] : 0.0f);
}

}  // namespace platform::sdl
