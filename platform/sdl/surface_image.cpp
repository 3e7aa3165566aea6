#include "platform/sdl/surface_image.h"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

// A picture already in the right layout is copied once, not converted first.
Image imageOf(SDL_Surface* s) {
  if (SDL_ISPIXELFORMAT_INDEXED(s->format->format)) {  // a palette is converted as a whole surface
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image out = imageOf(rgba);
    SDL_FreeSurface(rgba);
    return out;
  }
  Image out;
  out.w = s->w, out.h = s->h;
  out.pixels.resize(static_cast<size_t>(out.w) * out.h);
  // Straight into the picture, converted on the way: no third copy of a big backdrop.
  if (SDL_ConvertPixels(out.w, out.h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                        out.w * 4) != 0)
    return {};
  return out;
}

Image columnsOf(const Image& image, int left, int w) {
  Image out;
  out.w = w, out.h = image.h;
  out.pixels.resize(static_cast<size_t>(w) * image.h);
  for (int y = 0; y < image.h; ++y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.w + left;
    std::copy(row, row + w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  return out;
}

}  // namespace platform::sdl
