// Pictures SDL has read, as the game's images.
#pragma once
#include "platform/renderer.h"

struct SDL_Surface;

namespace platform::sdl {

// The columns [left, left + w) of a surface (all of them when w < 0), in the RGBA32 layout.
Image imageOf(SDL_Surface* s, int left = 0, int w = -1);

// The same columns of an image.
Image columnsOf(const Image& image, int left, int w);

}  // namespace platform::sdl
