// A silent 16-bit mono WAV of a given length, for tests that need a sound to decode and time.
#pragma once
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string silentWav(double seconds, std::uint32_t rate = 44100) {
  const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate + 0.5);
  const std::uint32_t data = samples * 2;
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v)), out.push_back(static_cast<char>(v >> 8)); };
  out += "RIFF", u32(36 + data), out += "WAVEfmt ", u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out += "data", u32(data), out.append(data, '\0');
  return out;
}

}  // namespace testing_support
