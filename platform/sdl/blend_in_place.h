// A see-through colour laid over 32-bit pixels in place, rounded exactly as SDL's software blitter
// blends a picture with an alpha of its own: the two must give the same pixels, since a frame's
// parts can be drawn either way.
#pragma once
#include <cstdint>

namespace platform::sdl {

// Per channel of channels (the colour's bytes: the others are kept), d becomes
// d + (((s - d) * alpha mod 2^16) >> 8) mod 2^8; then the bits of setBits are set.
void blendInPlace(std::uint32_t* pixels, int pitchPixels, int w, int h, std::uint32_t colour, std::uint32_t channels,
                  std::uint8_t alpha, std::uint32_t setBits);

}  // namespace platform::sdl
