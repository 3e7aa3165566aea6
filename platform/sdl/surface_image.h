// Pictures SDL has read, as the game's images.
#pragma once
#include "platform/renderer.h"

struct SDL_Surface;

namespace platform::sdl {

// A surface's picture, in the RGBA32 layout.
Image imageOf(SDL_Surface* s);

// The columns [left, left + w) of an image (a frame of a strip).
Image columnsOf(const Image& image, int left, int w);

}  // namespace platform::sdl
