// A see-through colour, or a faded or tinted picture, laid over 32-bit pixels in place, rounded
// exactly as SDL's software blitters do: the two must give the same pixels, since a frame's parts
// can be drawn either way.
#pragma once
#include <cstdint>

namespace platform::sdl {

// Per channel of channels (the colour's bytes: the others are kept), d becomes
// d + (((s - d) * alpha mod 2^16) >> 8) mod 2^8; then the bits of setBits are set.
// Eight pixels at a time where the processor has the lanes for it (unless wide is false), four otherwise.
void blendInPlace(std::uint32_t* pixels, int pitchPixels, int w, int h, std::uint32_t colour, std::uint32_t channels,
                  std::uint8_t alpha, std::uint32_t setBits, bool wide = true);

// A picture of ARGB8888 pixels blended over XRGB8888 ones with a tint and an alpha of its own, as
// SDL's modulating blend of those layouts rounds it (every division by 255 cut down): per colour
// channel s = s * tint / 255, a = a * alpha / 255, s = s * a / 255, d = s + (255 - a) * d / 255; the
// top byte of d is left 0. SDL works through it one pixel at a time; this takes eight at once where
// the processor has the lanes for it (unless wide is false), four otherwise.
void blendPictureInPlace(std::uint32_t* pixels, int pitchPixels, const std::uint32_t* picture, int picturePitchPixels,
                         int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t alpha,
                         bool wide = true);

// A picture of ARGB8888 pixels blended by its own alpha over XRGB8888 ones, untinted, as SDL's
// blitter for those layouts rounds it: a pixel with alpha 0 leaves d, one with alpha 255 is copied
// whole; otherwise per channel d = (s * a >> 8) + (d * (255 - a) >> 8), the top byte's s taken as
// 255. Four pixels at a time where SDL takes one.
void blendOwnAlphaInPlace(std::uint32_t* pixels, int pitchPixels, const std::uint32_t* picture, int picturePitchPixels,
                          int w, int h);

}  // namespace platform::sdl
