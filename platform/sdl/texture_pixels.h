// A picture's pixels made ready for a texture: whether it is opaque, and its RGBA32 bytes laid
// out as ARGB8888 (red and blue change places). Four pixels at a time and without a branch: a
// start makes textures of some 2 million pixels before its first frame.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform::sdl {

bool allOpaque(const std::uint32_t* pixels, std::size_t count);

// to may not overlap from.
void toArgb(const std::uint32_t* from, std::uint32_t* to, std::size_t count);

}  // namespace platform::sdl
